/*
 * Runs text lines through the console and checks the answer together with the state the commands
 * change. Cheats registers its methods under names, and Console::Execute finds one, converts the
 * words to its parameter types and calls it.
 */
#include "platform/console/console.h"

#include "platform/core/time.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Cheats never removes its commands itself: as a Tracked receiver it takes them along when it is
// destroyed.
struct Cheats : Tracked {
  Cheats() {
    Console::Add("Give", this, &Cheats::Give);
    Console::Add("Reset", this, &Cheats::Reset);
  }
  void Give(int count, float scale) {
    // The scale comes first because it refuses a negative value by throwing, which leaves cash
    // untouched.
    Time::SetScale(scale);
    cash += count;
  }
  void Reset() { cash = 0; }

  int cash = 0;
};

using ConsoleTest = EngineTest;

TEST_F(ConsoleTest, RunsACommandWithItsArguments) {
  Cheats cheats;
  // Tabs, leading spaces and a trailing carriage return all count as gaps between words.
  EXPECT_EQ(Console::Execute("  Give -20\t2.5\r"), "Give: done");
  EXPECT_EQ(cheats.cash, -20);
  EXPECT_EQ(Time::Scale(), 2.5f);
  Console::Execute("Reset");
  EXPECT_EQ(cheats.cash, 0);
}

TEST_F(ConsoleTest, AWrongLineGetsAnAnswerAndChangesNothing) {
  Cheats cheats;
  const std::pair<const char*, const char*> cases[] = {
      {"Take 1", "no command \"Take\""},
      {"Give 1", "Usage: Give <whole number> <number>"},
      {"Give 1 2 3", "Usage"},
      {"Give 1.5 2", "\"1.5\""},
      {"Give 5000000000 2", "\"5000000000\""},
      {"Give 1 2x", "\"2x\""},
      {"Give 1 nan", "\"nan\""},
      {"Give 1 -2", "time scale"},
  };
  for (const auto& [line, answer] : cases) EXPECT_THAT(Console::Execute(line), HasSubstr(answer));
  EXPECT_EQ(cheats.cash, 0);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ConsoleTest, CommandsEndWithTheirReceiver) {
  {
    Cheats first, second;
    // Both receivers registered the same names, so removing the first leaves those of the second.
    Console::RemoveAll(&first);
    EXPECT_THAT(Console::CommandNames(), ElementsAre("Give", "Reset"));
  }
  EXPECT_THAT(Console::Execute("Reset"), HasSubstr("no command"));
  Cheats third;
  Console::RemoveAll(&third);
  EXPECT_THAT(Console::CommandNames(), ElementsAre());
}

}  // namespace
}  // namespace platform
