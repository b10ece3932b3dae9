/*
 * Damages a private copy of the built content in one place at a time and checks that the start is
 * refused with a report naming the place. Most tests edit a file, run a trial on the directory,
 * match its report and put the file back, so that one fault never hides behind another. The last
 * test runs the real program instead, to see its exit code and its whole output.
 */
#include <filesystem>

#include "game/data/generated/vocabulary.h"
#include "tests/faults/files.h"
#include "tests/faults/process.h"
#include "tests/faults/trial.h"
#include "tests/support/engine_test.h"

namespace sandbar {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class BrokenContentTest : public testing::Test {
 protected:
  BrokenContentTest() { content.CopyFrom(BuiltContent()); }

  void ExpectRefusal(const testing::Matcher<std::string>& report) const {
    const Trial::Result result = Trial{.content = content.Path(), .withDevices = true}.Run();
    EXPECT_EQ(result.end, Trial::End::Refused) << result.report;
    EXPECT_THAT(result.report, report);
  }

  // With `from` replaced by `to` where it first stands in the file.
  void ExpectRefusalOfEdit(const std::string& file, const std::string& from, const std::string& to,
                           const testing::Matcher<std::string>& report) const {
    SCOPED_TRACE(file + ": " + to);
    const std::string sound = BytesOf(content.Path() + "/" + file);
    // The edit is made on a copy of the text, as `sound` is needed afterwards to restore the file.
    // If `from` is not in the file, replace throws, so an edit that no longer fits the content
    // fails the test.
    content.Write(file, std::string(sound).replace(sound.find(from), from.size(), to));
    ExpectRefusal(report);
    content.Write(file, sound);
  }

  TemporaryDirectory content;
};

TEST_F(BrokenContentTest, TheContentThatShipsPassesATrialWithoutErrors) {
  const Trial::Result result = Trial{.content = content.Path(), .stored = BusyResort(), .withDevices = true}.Run();
  EXPECT_EQ(result.end, Trial::End::Ran) << result.report;
  // A trial can run to its end and still have logged errors, so both are checked.
  EXPECT_EQ(result.errors, 0) << result.report;
}

TEST_F(BrokenContentTest, NoKindOfAssetCanBeNamedOutsideTheDirectoryAndAMissingOneIsCalledMissing) {
  const TemporaryDirectory outside;
  // The outside directory is a full copy, so the files named there do exist. A refusal can then
  // only come from where they lie, and a report that calls them missing is wrong.
  outside.CopyFrom(BuiltContent());
  fs::create_directory_symlink(outside.Path(), content.Path() + "/link");
  // An absolute path, a relative one that climbs out, and a link that stands inside but points
  // outside.
  const std::string ways[] = {outside.Path(), fs::relative(outside.Path(), content.Path()), "link"};
  const std::pair<std::string, std::string> references[] = {
      {"scenes/loader.json", "scenes/"},     {"scenes/context.json", "databases/"},
      {"databases/scenes.json", "scenes/"},  {"databases/pools.json", "prototypes/"},
      {"databases/audio.json", "sounds/"},   {"scenes/ui.json", "icons/"},
      {"scenes/level_1.json", "models/"},    {"scenes/level_1.json", "animations/"},
      {"scenes/level_1.json", "materials/"}, {"materials/sand.json", "textures/"},
  };
  for (const auto& [file, folder] : references) {
    for (const std::string& way : ways) {
      ExpectRefusalOfEdit(
          file, '"' + folder, '"' + way + '/' + folder,
          AllOf(HasSubstr(way + '/' + folder), HasSubstr(": the path leads outside the content directory"),
                Not(HasSubstr("there is no"))));
    }
    ExpectRefusalOfEdit(file, '"' + folder, "\"nowhere/" + folder,
                        AllOf(HasSubstr("nowhere/" + folder), HasSubstr("there is no"), Not(HasSubstr("outside"))));
  }

  // The game knows these by name.
  for (const std::string name : {"fonts", "textures", "layers.json"}) {
    fs::rename(content.Path() + "/" + name, content.Path() + "/aside");
    fs::create_symlink(outside.Path() + "/" + name, content.Path() + "/" + name);
    ExpectRefusal(HasSubstr(name));
    // Removes only the link, not what it points to, so the real entry can move back to its name.
    fs::remove(content.Path() + "/" + name);
    fs::rename(content.Path() + "/aside", content.Path() + "/" + name);
  }
}

TEST_F(BrokenContentTest, AReferenceThatLeadsNowhereNamesTheFileThatMakesIt) {
  ExpectRefusalOfEdit("databases/scenes.json", "scenes/level_1", "", HasSubstr("databases/scenes.json"));
}

TEST_F(BrokenContentTest, ATagWhoseIdAndNameDisagreeIsRefusedWhereItStands) {
  const struct {
    std::string file, from, to, place, problem;
  } cases[] = {
      {"databases/items.json", R"("id": ")", R"("id": "other)", R"(databases/items.json, field "items[0].itemTag")",
       R"(databases/tags.json gives "Items/Cash" another id)"},
      {"databases/tasks.json", KNTags::Buildings__Changing_Room_1._Id(), KNTags::Buildings__Changing_Room_2._Id(),
       R"(databases/tasks.json, field "taskData[0].tasks[)",
       R"("Buildings/Changing Room 1" has the id that databases/tags.json gives "Buildings/Changing Room 2")"},
      {"scenes/level_1.json", KNTags::Buildings__Bar._Id(), KNTags::Buildings__Boat._Id(),
       R"(scenes/level_1.json, object ")",
       R"("Buildings/Bar" has the id that databases/tags.json gives "Buildings/Boat")"},
      {"scenes/level_1.json", KNTags::Buildings__Bar._Id(), "", R"(scenes/level_1.json, object ")",
       R"(databases/tags.json gives "Buildings/Bar" another id)"},
  };
  for (const auto& [file, from, to, place, problem] : cases) {
    ExpectRefusalOfEdit(
        file, from, to,
        AllOf(HasSubstr(place), HasSubstr(", field \""), HasSubstr("\": the id and the name disagree: " + problem)));
  }
}

TEST_F(BrokenContentTest, AStartThatCannotEndIsRefused) {
  // The loader scene now names itself as the next one, so the start would go round without end.
  ExpectRefusalOfEdit("scenes/loader.json", "scenes/context", "scenes/loader", HasSubstr("scenes/loader.json: "));
  ExpectRefusalOfEdit("scenes/context.json", R"("name": "Flow")", R"("name": "Flow", "active": false)",
                      HasSubstr("scenes/context.json: "));
}

TEST_F(BrokenContentTest, APoolEntryWithoutItsPrototypeEndsTheRealProgramWithOneMessage) {
  const std::string file = "databases/pools.json";
  const std::string sound = BytesOf(content.Path() + "/" + file);
  // The comma goes with the field, so that the file still parses and the entry itself is what gets
  // refused.
  const std::string cut = R"("_prototypeAssetReference": "prototypes/cash",)";
  ASSERT_NE(sound.find(cut), std::string::npos);
  content.Write(file, std::string(sound).replace(sound.find(cut), cut.size(), ""));

  const TemporaryDirectory saves;
  // Played on, it would not end by itself.
  Process game({"timeout", "60", "env", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                BuildDirectory() + "/sandbar", "--size", "90x160", "--save", saves.Path(), "--content",
                content.Path()});
  // timeout gives 124 when it has to stop the game, so a start that wrongly succeeds fails here
  // too.
  EXPECT_EQ(game.ExitCode(), 1) << game.Output();
  const std::string message = file +
                              R"(, field "_prototypesGroupContainers[0]._prototypeContainers[0].)"
                              R"(_prototypeData._prototypeAssetReference": the entry "Items/Cash" names no prototype)";
  EXPECT_THAT(game.Output(), AllOf(HasSubstr(message), Not(HasSubstr("Failed to spawn"))));
  // The first and the last place are the same only if the file is named once, which rules out a
  // second message about it.
  EXPECT_EQ(game.Output().find(file), game.Output().rfind(file)) << game.Output();
}

}  // namespace
}  // namespace sandbar
