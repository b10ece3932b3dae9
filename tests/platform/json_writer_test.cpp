/*
 * Checks that ToJson writes a record as compact text in field order, and that FromJson reads it
 * back by field name or refuses it with JsonError.
 */
#include "platform/content/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

struct Line {
  float share = 0;
  std::string name;
  FIELDS(share, name)
};

struct Record {
  bool isUnlock = false;
  std::vector<int> paidCount;
  std::vector<Line> lines;
  // The default is not zero so that a field absent from the text, which keeps 3, differs from one
  // read as 0.
  int level = 3;
  FIELDS(isUnlock, paidCount, lines, level)
};

TEST(JsonWriterTest, WritesFieldsCompactlyInOrderAndReadsThemBack) {
  const std::string json = ToJson(Record{true, {5, -1}, {{1, "a\"b\n["}, {0.1f, ""}, {1e-7f, "{"}, {1e8f, ""}}, 0});
  EXPECT_EQ(json,
            R"({"isUnlock":true,"paidCount":[5,-1],"lines":[{"share":1.0,"name":"a\"b\n["},)"
            R"({"share":0.1,"name":""},{"share":0.0000001,"name":"{"},{"share":100000000.0,"name":""}],"level":0})");
  // Writing the record again compares every field at once, through the text.
  EXPECT_EQ(ToJson(FromJson<Record>(json)), json);
  EXPECT_THROW(ToJson(Line{NAN, ""}), JsonError);
}

TEST(JsonWriterTest, ReadsByNameAndPassesOverUnknownFields) {
  EXPECT_EQ(ToJson(FromJson<Record>(R"({"lines": [{"new": 1, "share": 2}], "new": [], "isUnlock": true})")),
            R"({"isUnlock":true,"paidCount":[],"lines":[{"share":2.0,"name":""}],"level":3})");
}

TEST(JsonWriterTest, RefusesATextThatIsNotTheRecord) {
  // 1.5 is not whole and 5000000000 is beyond a 32-bit int, so neither fits level.
  for (const char* json :
       {"", "{", "null", "[]", R"({"level":1.5})", R"({"level":5000000000})", R"({"paidCount":null})"}) {
    EXPECT_THROW(FromJson<Record>(json), JsonError) << json;
  }
}

}  // namespace
}  // namespace platform
