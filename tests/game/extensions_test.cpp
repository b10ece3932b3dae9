/*
 * Pins down the small helpers for formatting, rounding, searching and list queries by their edge
 * cases: ties, empty lists, no match, and indexes out of range.
 */
#include "game/utils/extensions.h"
#include <climits>
#include "platform/core/ordered_map.h"
#include "tests/support/engine_test.h"

namespace sandbar {
namespace {

using namespace Extensions;
using testing::ElementsAre;

TEST(ExtensionsTest, NumbersAndTimesAreFormatted) {
  // Times are cut, not rounded: 12.37 gives 12.3s and 75 seconds give 1m. Amounts are rounded to
  // two decimals, negative ones are left unshortened, and beyond the last suffix the number itself
  // grows, as in 2000c.
  const std::pair<std::string, const char*> cases[] = {
      {ToFormat(0), "0"},
      {ToFormat(999), "999"},
      {ToFormat(1000), "1K"},
      {ToFormat(1234567), "1.23M"},
      {ToFormat(INT_MAX), "2.15t"},
      {ToFormat(-5000), "-5000"},
      {ToFormat(2e66), "2000c"},
      {FormatTime(12.37f), "12.3s"},
      {FormatTime(12), "12s"},
      {FormatTimeToNearestUnit(59.4f), "59s"},
      {FormatTimeToNearestUnit(75), "1m"},
      {FormatTimeToNearestUnit(7300), "2h"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  // Halves go to the even neighbour: 12.5 hundredths become 12 and 13.5 become 14. A negative
  // number of digits acts as 0.
  EXPECT_EQ(Round({0.125f, 0.135f, -2.5f}, 2), Vec3(0.12f, 0.14f, -2.5f));
  EXPECT_EQ(Round({2.5f, 3.5f, -0.5f}, -1), Vec3(2, 4, 0));
  // The search starts at 1, past the match at 0, and so finds the one at 9.
  EXPECT_EQ(IndexOf("Surf and surf", "SURF", 1, true), 9);
  EXPECT_EQ(IndexOf("Surf and surf", "SURF", 0, false), -1);
}

TEST(ExtensionsTest, ListQueriesTakeTheFirstOfEqualsAndCopeWithNothing) {
  const std::vector<std::vector<int>> columns{{1, 2}, {3}, {4, 5, 6}, {7}, {8, 9, 10}}, none;
  // Columns 2 and 4 tie at three items, and columns 1 and 3 at one; the lower index wins each
  // time.
  EXPECT_EQ(GetIndexWithMaxCount(columns), 2);
  EXPECT_EQ(GetIndexWithMinCount(columns), 1);
  // The two differ on an empty list: 0 for the largest, which is no valid index there, but -1 for
  // the smallest.
  EXPECT_EQ(GetIndexWithMaxCount(none), 0);
  EXPECT_EQ(GetIndexWithMinCount(none), -1);
  EXPECT_EQ(CountValue(columns), 10);

  const std::vector list{1, 2, 3, 4, 5};
  const auto even = [](int value) { return value % 2 == 0; };
  const auto huge = [](int value) { return value > 9; };
  // Without a match the value is 0, which cannot be told from a stored 0; the index queries below
  // give -1 instead.
  EXPECT_THAT((std::vector{FirstValue(list), FindValue(list, even), LastValue(list), LastValue(list, even),
                           LastValue(list, huge)}),
              ElementsAre(1, 2, 5, 4, 0));
  EXPECT_THAT((std::vector{FindIndexValue(list, even), LastIndexValue(list, even), FindIndexValue(list, huge),
                           LastIndexValue(list, huge)}),
              ElementsAre(1, 3, -1, -1));
  EXPECT_THAT(RemoveAllValue(list, even), ElementsAre(1, 3, 5));

  OrderedMap<std::string, int> map;
  map["b"] = 1;
  map["a"] = 2;
  // The map keeps the order of insertion, so index 1 is "a"; sorted by key it would be "b".
  EXPECT_EQ(GetKeyById(map, 1), "a");
  EXPECT_EQ(GetKeyById(map, -1), "");
}

}  // namespace
}  // namespace sandbar
