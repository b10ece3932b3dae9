/*
 * Starts the game in a test engine and checks what start-up leaves behind: the loaded level, the
 * frame rate, the debug overlay with its commands, and the refusal of faulty content. Each test
 * puts its conditions in place first, such as the debug flag, the display's refresh rate or a
 * rewritten database, and then starts the game or loads a scene, so that start-up meets them. The
 * limiter test stands apart, as it loads a single object and measures real time.
 */
#include <chrono>

#include "framework/ui/kn_ui_service.h"
#include "game/data/build_version_data.h"
#include "game/root/frame_rate_limiter.h"
#include "game/services/item_service.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/console/console.h"
#include "platform/content/content_file.h"
#include "platform/core/screen.h"
#include "tests/game/services_test.h"

namespace sandbar {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using StartUpTest = ServicesTest;

TEST_F(StartUpTest, TheLoaderFillsItsBarAndMakesWayForTheLevel) {
  Start();
  // Held as a handle because the loader goes away during this test: once the slider is destroyed
  // the handle turns false, which is what the last wait looks for.
  const Handle<Slider> bar = ComponentOn<Slider>("Loading Bar");
  EXPECT_THAT(bar->Value(), testing::AllOf(testing::Gt(0.1), testing::Le(0.9)));
  RunFor(0.8f);
  // The bar has to be seen full before its removal is awaited. Full comes at most 0.8 + 0.3 = 1.1
  // seconds after Start returns, and the loader then has 0.1 seconds to go.
  ASSERT_TRUE(RunUntil([&] { return bar->Value() == 1; }, 0.3f));
  EXPECT_TRUE(RunUntil([&] { return !bar; }, 0.1f));
  EXPECT_EQ(Scenes::Active()->Name(), "Level 1");
  EXPECT_THAT(Console::CommandNames(), IsEmpty());
  // Object throws for a name that it cannot find, so this shows that the overlay is absent and not
  // just hidden.
  EXPECT_THROW(Object("FPS"), std::invalid_argument);

  SailToNextBeach();
  EXPECT_EQ(The<IKNUIService>().GetScreenState(KNScreens::Screens__Game), KNScreenState::Showing);
}

TEST_F(StartUpTest, TheFrameRateFollowsTheDisplay) {
  // A display that reports 0 gets 60, one of 75 is followed exactly, and one of 120 is held to 60.
  // The first pair spells out its type so that the bare braces after it can convert to it.
  for (const auto& [refreshRate, target] : {std::pair(0, 60), {75, 75}, {120, 60}}) {
    RestartEngine();
    Screen::Current().refreshRate = refreshRate;
    // No case expects 1, so a match further down proves that loading the context scene has set the
    // rate.
    Screen::Current().targetFrameRate = 1;
    Scenes::LoadAsync("scenes/context");
    RunFrames();
    EXPECT_EQ(Screen::Current().targetFrameRate, target);
  }
}

TEST_F(StartUpTest, ADebugBuildHasTheOverlayAndItsCommands) {
  application.isDebugBuild = true;
  // An empty object leaves the build data at its defaults, which the version text shows as NONE
  // three times and a closing 0.
  Write("build_version", "{}");
  Start();
  Console::Execute("SetTimeScale 2");
  RunFor(1);
  EXPECT_EQ(Time::Scale(), 2);
  // Time runs at double speed here and the reading must still be 60, so the counter may not follow
  // the time scale.
  EXPECT_EQ(ComponentOn<Text>("FPS").GetText(), "FPS: 60");
  EXPECT_EQ(ComponentOn<Text>("Version").GetText(), "#NONE_NONE_NONE_1.0_0");
  Console::Execute("AddCash 100");
  Console::Execute("DisableDebugView");
  EXPECT_EQ(Stored("Item_Items/Cash"), "100_True");
  // The command hides the overlay but keeps its object, otherwise Object would throw here.
  EXPECT_FALSE(Object("FPS").IsActive());

  // The third part is cut to seven characters, so "0123456789" becomes "0123456", while the
  // shorter "abc" stays whole.
  EXPECT_EQ((BuildVersionData{"12", "main", "0123456789", 45}.Version()), "#12_main_0123456_1.0_45");
  EXPECT_EQ((BuildVersionData{"12", "main", "abc", 45}.Version()), "#12_main_abc_1.0_45");
}

TEST_F(StartUpTest, TheLimiterSleepsOnlyBelowSixtyFramesAndNeverBelowFour) {
  LoadObjects(R"({"name": "Limiter", "components": [{"type": "FrameRateLimiter"}]})");
  FrameRateLimiter& limiter = ComponentOn<FrameRateLimiter>("Limiter");
  // Goes by the steady clock, since the frames are run with a time step of 0 and a sleep inside
  // them shows up only in real time.
  const auto secondsTaken = [&](float maxFrames, int frames) {
    limiter.MaxFrames = maxFrames;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) engine->Frame(0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  EXPECT_LT(secondsTaken(60, 300), 2.5);  // held to sixty, they would take five
  // A limit of 0 is raised to 4 frames a second, so one frame lasts at least 1 / 4 = 0.25 seconds.
  // The limiter writes the raised value back to its field.
  EXPECT_GE(secondsTaken(0, 1), 0.25);
  EXPECT_EQ(limiter.MaxFrames, 4);
}

TEST_F(StartUpTest, ContentThatWouldBreakLaterIsRefused) {
  const struct {
    std::string file, json, problem;
  } cases[] = {
      {"items", R"({"type": "ItemsDatabase", "items": [{"type": "ValueItem", "itemTag": <Items/Cash>},
         {"type": "ValueItem", "itemTag": <Items/Cash>}]})",
       R"(field "items[1]": Items/Cash is listed twice)"},
      {"items", R"({"type": "ItemsDatabase", "items": [{"type": "ValueItem", "itemTag": <Items/Cash>},
         {"type": "ValueItem"}]})",
       R"(field "items[1]": the entry has no tag)"},
      {"items",
       R"({"type": "ItemsDatabase", "items": [{"type": "ValueItem", "itemTag": {"id": "g", "name": "Items/Gold"}}]})",
       R"(field "items[0].itemTag": databases/tags.json has no tag "Items/Gold")"},
      {"items", R"({"type": "BubblesDatabase"})", "there must be one BubblesDatabase"},
      {"workers", R"({"type": "WorkersDatabase", "workersData": [{"cost": [{"costTag": <Items/Cash>}]}]})",
       "workersData[0].paid"},
      {"player_parameters", R"({"type": "PlayerParametersDatabase", "parameters": [{}]})", "a ladder needs a step"},
      {"activities", R"({"type": "ActivitiesDatabase", "activitiesData": [{}]})", "an activity needs a step"},
      {"tasks", R"({"type": "TaskDatabase", "taskData": [{}]})", "a level needs a task"},
      {"tasks", R"({"type": "TaskDatabase", "taskData": [{"tasks": [
         {"type": "RentTask", "rewardData": [{"resourceType": <Items/Trash>}]}]}]})",
       R"(task "", field "rewardData[0].resourceType": databases/items.json has no entry for "Items/Trash")"},
      {"tasks", R"({"type": "TaskDatabase", "taskData": [{"tasks": [
         {"type": "UnlockWorkerTask", "title": "Hire", "targetWorkerTag": <Buildings/Bar>}]}]})",
       R"(databases/tasks.json, task "Hire", field "targetWorkerTag": )"
       R"(databases/workers.json has no entry for "Buildings/Bar")"},
      {"pools",
       R"({"type": "KNPoolsDatabase", "_prototypesGroupContainers": [{"_name": "Items", "_prototypeContainers": [
         {"_name": "Cash", "_prototypeData": {"type": "KNPrototypeData",
           "_prototypeAssetReference": "prototypes/cash"}},
         {"_name": "Gold", "_prototypeData": {"type": "KNSplitPrototypeData", "_maxPoolSize": 5}}]}]})",
       R"(databases/pools.json, field "_prototypesGroupContainers[0]._prototypeContainers[1]._prototypeData.)"
       R"(_prototypeAssetReference": the entry "Items/Gold" names no prototype)"},
      {"pools",
       R"({"type": "KNPoolsDatabase", "_prototypesGroupContainers": [{}, {"_name": "Others", "_prototypeContainers": [
         {"_name": "Wave", "_prototypeData": {"type": "KNPrototypeData", "_prototypeAssetReference": null}}]}]})",
       R"(field "_prototypesGroupContainers[1]._prototypeContainers[0]._prototypeData._prototypeAssetReference": )"
       R"(the entry "Others/Wave" names no prototype)"},
      {"pools",
       R"({"type": "KNPoolsDatabase", "_prototypesGroupContainers": [{"_name": "Items", "_prototypeContainers": [
         {"_name": "Cash"}]}]})",
       R"(field "_prototypesGroupContainers[0]._prototypeContainers[0]._prototypeData": )"
       R"(the entry "Items/Cash" has no prototype data)"},
  };
  for (const auto& [file, json, problem] : cases) {
    // The good text is read before it is overwritten and put back afterwards, so that a case does
    // not meet the fault of the one before. ReadContentFile takes the extension, Write does not.
    // The check between them is an EXPECT, which lets the restoring line run after a failure too.
    const std::string sound = ReadContentFile("databases/" + file + ".json");
    Write("databases/" + file, json);
    EXPECT_THAT([this] { Start(); }, ThrowsMessage<ContentError>(HasSubstr(problem)));
    Write("databases/" + file, sound);
  }
}

}  // namespace
}  // namespace sandbar
