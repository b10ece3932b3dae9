/*
 * Plays a fixed bit of progress, restarts the game on what was stored, and compares both the raw
 * stored texts and the state the services rebuild from them. PlayABit makes the progress and
 * Summary squeezes the parts at risk into one line, so a damaged save can be compared at a glance.
 * MarkKill fixes what the next start will find, so its place among the other calls is part of each
 * test. The expected numbers follow from the small databases of the base fixture.
 */
#include <climits>
#include "game/services/item_service.h"
#include "game/services/levels_service.h"
#include "game/services/player_parameters_service.h"
#include "game/services/settings_service.h"
#include "game/services/task_service.h"
#include "game/services/tech_service.h"
#include "game/services/tutorial_service.h"
#include "game/services/worker_parameters_service.h"
#include "tests/game/services_test.h"

namespace sandbar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

const KNTag& kCash = KNTags::Items__Cash;
const KNTag& kShells = KNTags::Items__Sea_Item;
const KNTag& kBar = KNTags::Buildings__Bar;
const KNTag& kBoat = KNTags::Buildings__Boat;
const KNTag& kSpeed = KNTags::Upgrade_Parameters__Move_Speed;

// Also a Tracked object, so that the fixture itself can be given as the owner of event
// subscriptions.
class ProgressTest : public ServicesTest, public Tracked {
 protected:
  ProgressTest() {
    // One level with two tasks, needing 1 and 5 cleaned jet skis.
    WriteTasks({R"({"type": "CleanJetSkiTask", "targetValue": 1}, {"type": "CleanJetSkiTask", "targetValue": 5})"});
  }

  // Leaves 25 cash (30 - 5), the bar fully paid with 100, the boat with 2 of its 3 Sea Items, and
  // the porter with 12 of 30. Paying does not draw on the wallet here, so cash stays at 25.
  // Changing a number means changing the expected texts and summaries below.
  void PlayABit() {
    The<SettingsService>().SetMusicState(false);
    The<ItemService>().Add(kCash, 30);
    The<ItemService>().Remove(kCash, 5);
    The<ItemService>().SetUnlock(kShells, true);
    The<BuildingsService>().Pay(kBar, kCash, 100);
    The<BuildingsService>().Pay(kBoat, kShells, 2);
    The<WorkersService>().Pay(KNTags::Workers__Porter, kCash, 12);
    Broadcast(KNEvents::UI__Upgrade_Player, kSpeed);
    for (int i = 0; i < 3; ++i) Broadcast(KNEvents::UI__Upgrade_Worker, kSpeed);  // once more than the ladder has
    // The first one completes the task with target 1; the other two count towards the next, which
    // then stands at 2 of 5.
    for (int i = 0; i < 3; ++i) Broadcast(KNEvents::Game__Jet_Ski_Cleaned);
    The<TutorialService>().SetFirstJetSkiBuyerSpawned(true);
  }

  // Cash, the boat's paid lines, the player's speed level, the task index and the music switch.
  static std::string Summary() {
    // Paid lines keep the order of the authored cost: index 0 is cash, index 1 Sea Item. For
    // example, "25 0+2 1 1 false" means 25 cash, nothing and 2 paid for a boat still locked,
    // player level 1, task 1 and music off; a "!" after the lines marks the boat as unlocked.
    const auto& boat = NotNull(The<BuildingsService>().GetData(kBoat));
    return fmt::format("{} {}+{}{} {} {} {}", The<ItemService>().Get(kCash), boat.paid[0].count, boat.paid[1].count,
                       boat.isUnlock ? "!" : "", The<PlayerParametersService>().GetCurrentUpgradeLevel(kSpeed),
                       The<TaskService>().GetCurrentTaskIndex().index, The<SettingsService>().IsMusic());
  }

  static constexpr const char* kTasksPlayed =
      R"({"CurrentLevel":0,"CurrentIndex":1,"CurrentValue":[{"Level":0,"Index":0,"Value":1.0},)"
      R"({"Level":0,"Index":1,"Value":2.0}]})";
};

TEST_F(ProgressTest, EveryKindOutlivesAKillInItsExactForm) {
  Start();
  EXPECT_TRUE(The<TechService>().IsFirstLaunch);
  EXPECT_FALSE(The<BuildingsService>().IsUnlock(kBar)) << "the authored state does not count";
  // The authored data says 7 is already paid, yet the whole 100 is still owed.
  EXPECT_EQ(The<BuildingsService>().GetCostCount(kBar, kCash), 100);
  EXPECT_FALSE(Preferences::Has("Item_Items/Cash")) << "loading writes nothing";
  PlayABit();
  The<LevelsService>().SetLevel(2);
  The<TechService>().IncreaseLevelCount();
  RunFor(7);
  // Pausing comes before the mark, because what is stored after MarkKill does not reach the next
  // start.
  engine->SetPaused(true);
  MarkKill();
  Start();

  // Keys and texts are the save format itself. If one has to change here, progress stored in the
  // former form is no longer read the same way.
  const std::pair<const char*, const char*> texts[] = {
      {"Settings", R"({"IsVibrations":true,"IsMusic":false,"IsSFX":true})"},
      {"Item_Items/Cash", "25_True"},
      {"Item_Items/Sea Item", "5_True"},
      {"Building_Buildings/Bar", R"({"isUnlock":true,"paidCount":[100]})"},
      {"Building_Buildings/Boat", R"({"isUnlock":false,"paidCount":[0,2]})"},
      {"Worker_Workers/Porter", R"({"isUnlock":false,"paidCount":[12]})"},
      {"Player_Upgrade Parameters/Move Speed", R"({"currentLevel":1})"},
      {"Worker_Upgrade Parameters/Move Speed", R"({"currentLevel":2})"},
      {"Tasks", kTasksPlayed},
  };
  for (const auto& [key, text] : texts) EXPECT_EQ(Stored(key), text) << key;
  EXPECT_EQ(Preferences::Find<bool>("FirstJerSkiBuyerSpawned"), true);
  EXPECT_EQ(Preferences::Find<bool>("First_Launch"), false);
  EXPECT_EQ(Preferences::Find<int>("Level"), 2);
  EXPECT_EQ(Preferences::Find<int>("Level_Count"), 1);
  EXPECT_NEAR(Preferences::Get("Game_Time", 0.0f), 7.1, 0.1);
  // Level_Time ends about two seconds short of Game_Time, so the two cannot stand in for each
  // other.
  EXPECT_NEAR(Preferences::Get("Level_Time", 0.0f), 5, 0.02);

  EXPECT_EQ(Summary(), "25 0+2 1 1 false");
  EXPECT_TRUE(The<ItemService>().IsUnlock(kShells));
  EXPECT_TRUE(The<BuildingsService>().IsUnlock(kBar));
  EXPECT_EQ(The<WorkersService>().GetCostCount(KNTags::Workers__Porter, kCash), 18);
  // At level 1 the next step is the third entry, priced 120. The worker ladder is at its top,
  // level 2, where the price is 0 and the value stays at the last one, 6.
  EXPECT_EQ(The<PlayerParametersService>().GetNextUpgradePrice(kSpeed), 120);
  EXPECT_EQ(The<WorkerParametersService>().GetNextUpgradePrice(kSpeed), 0);
  EXPECT_EQ(The<WorkerParametersService>().GetNextUpgradeValue(kSpeed), 6);
  EXPECT_EQ(The<TaskService>().GetCurrentValue(), 2);
  EXPECT_TRUE(The<TutorialService>().FirstJetSkiBuyerSpawned());
  EXPECT_FALSE(The<TutorialService>().FirstMainBuyerSpawned());
  // Stored levels count from zero, the shown name from one: 2 becomes "Level_3".
  EXPECT_EQ(The<LevelsService>().GetLevelName(), "Level_3");
  EXPECT_FALSE(The<TechService>().IsFirstLaunch);
  EXPECT_GT(The<TechService>().GameTime, 7);
}

TEST_F(ProgressTest, ADamagedValueIsMendedAndKeptAsideAndSparesTheRest) {
  // Unreadable values fall back to the start state, readable ones out of range are pulled back to
  // the nearest valid one. Level 7 becomes 2, the top of the ladder, and -1 becomes 0. A short
  // paidCount is filled up with zeros, a negative entry counts as 0, and a boat whose lines are
  // all covered (60 of 50, 3 of 3) is unlocked whatever the flag says.
  const struct {
    std::string key, damaged, summary;
  } cases[] = {
      {"Item_Items/Cash", "lots", "0 0+2 1 1 false"},
      {"Item_Items/Cash", "12", "0 0+2 1 1 false"},
      {"Item_Items/Cash", "99999999999_True", "0 0+2 1 1 false"},
      {"Settings", R"({"IsMusic":fal)", "25 0+2 1 1 true"},
      {"Settings", "null", "25 0+2 1 1 true"},
      {"Building_Buildings/Boat", R"({"isUnlock":1})", "25 0+0 1 1 false"},
      {"Building_Buildings/Boat", R"({"isUnlock":false,"paidCount":[9]})", "25 9+0 1 1 false"},
      {"Building_Buildings/Boat", R"({"isUnlock":false,"paidCount":[-9,1]})", "25 0+1 1 1 false"},
      {"Building_Buildings/Boat", R"({"isUnlock":false,"paidCount":[60,3]})", "25 60+3! 1 1 false"},
      {"Player_Upgrade Parameters/Move Speed", R"({"currentLevel":7})", "25 0+2 2 1 false"},
      {"Player_Upgrade Parameters/Move Speed", R"({"currentLevel":-1})", "25 0+2 0 1 false"},
      {"Tasks", "[]", "25 0+2 1 0 false"},
      {"Tasks", R"({"CurrentLevel":0,"CurrentIndex":40})", "25 0+2 1 1 false"},
      {"Tasks", R"({"CurrentLevel":3,"CurrentIndex":0})", "25 0+2 1 1 false"},
      {"Tasks", R"({"CurrentLevel":-1,"CurrentIndex":1})", "25 0+2 1 0 false"},
      {"First_Launch", "yes", "25 0+2 1 1 false"},
      {"Game_Time", "noon", "25 0+2 1 1 false"},
  };
  for (const auto& [key, damaged, summary] : cases) {
    SCOPED_TRACE(key + " = " + damaged);
    // Each case starts from an empty store, so no value kept aside by an earlier case can satisfy
    // the checks.
    Preferences::DeleteAll();
    Preferences::Flush();
    Start();
    PlayABit();
    // Written past the services after they have saved, so the damaged text is what the next start
    // reads.
    The<SaveService>().Save(key, damaged);
    // Drops messages of the first start; the key must be named by the start that meets the damage.
    logged.clear();
    Start();
    EXPECT_EQ(Summary(), summary);
    EXPECT_THAT(logged, Contains(HasSubstr(key)));
    PlayABit();
    Start();
    // Playing on overwrites the mended value, but the copy under "Damaged_" must still hold the
    // original text.
    EXPECT_EQ(Stored("Damaged_" + key), damaged);
  }

  // A number where a text is expected is damage too, and the copy keeps it as a number.
  The<SaveService>().Save("Item_Items/Cash", 40);
  Start();
  EXPECT_EQ(The<ItemService>().Get(kCash), 0);
  EXPECT_EQ(Preferences::Find<int>("Damaged_Item_Items/Cash"), 40);
}

TEST_F(ProgressTest, TheWalletStopsAtTheEndsOfItsRange) {
  Start();
  ItemService& wallet = The<ItemService>();
  std::vector<int> announced;
  wallet.OnItemUpdate.Add(this, [&](KNTag, int amount) { announced.push_back(amount); });
  // Starts from 5, so the sum would overflow; it stops at INT_MAX instead.
  wallet.Add(kShells, INT_MAX);
  EXPECT_EQ(Stored("Item_Items/Sea Item"), "2147483647_False");
  wallet.Remove(kCash, 9);
  // Cash is at -9, and taking INT_MAX more would pass INT_MIN, where it stops. Negative amounts as
  // such are allowed.
  wallet.Remove(kCash, INT_MAX);
  EXPECT_EQ(wallet.Get(kCash), INT_MIN);
  EXPECT_THROW(wallet.Add(KNTags::Items__Trash, 1), NullReferenceError);
  // Listeners hear the amount asked for, without a sign and not cut to what fitted. The failed Add
  // of an unknown item announces nothing.
  EXPECT_THAT(announced, ElementsAre(INT_MAX, 9, INT_MAX));
}

TEST_F(ProgressTest, APurchaseNeedsEveryLineAndIsSavedBeforeItIsAnnounced) {
  Start();
  BuildingsService& buildings = The<BuildingsService>();
  std::vector<std::string> heard;
  // Reads the store inside the callback, which proves that the purchase was already saved when the
  // unlock was announced.
  buildings.OnUnlock.Add(this, [&](KNTag) { heard.push_back(Stored("Building_Buildings/Boat")); });
  buildings.OnBuildingPay.Add(this, [&](KNTag) { heard.push_back("paid"); });
  // More than the 50 needed, and the excess is kept, but the boat stays locked until its Sea Item
  // line is covered as well.
  buildings.Pay(kBoat, kCash, 60);
  EXPECT_THROW(buildings.Pay(kBoat, KNTags::Items__Trash, 3), NullReferenceError);
  buildings.Pay(kBoat, kShells, 3);
  EXPECT_THAT(heard, ElementsAre("paid", R"({"isUnlock":true,"paidCount":[60,3]})", "paid"));
}

TEST_F(ProgressTest, TheNextBeachKeepsTasksStaffAndSettingsAlsoThroughAKill) {
  Start();
  PlayABit();
  SailToNextBeach();
  // Has to precede the checks, because they buy a player upgrade at their end. The restart must go
  // back to before that purchase, or the second round would not find level 0.
  MarkKill();
  const auto expectFreshBeach = [] {
    EXPECT_EQ(Summary(), "0 0+0 0 1 false");
    EXPECT_FALSE(The<ItemService>().IsUnlock(kShells));
    EXPECT_FALSE(The<BuildingsService>().IsUnlock(kBar));
    EXPECT_EQ(The<WorkersService>().GetPaids(KNTags::Workers__Porter), 0);
    EXPECT_FALSE(The<TutorialService>().FirstJetSkiBuyerSpawned());
    EXPECT_EQ(The<WorkerParametersService>().GetCurrentUpgradeLevel(kSpeed), 2);
    // Tasks run on across beaches, while cash, buildings, porter payments and the player's level
    // start anew.
    EXPECT_EQ(Stored("Tasks"), kTasksPlayed);
    Broadcast(KNEvents::UI__Upgrade_Player, kSpeed);
    EXPECT_EQ(The<PlayerParametersService>().GetCurrentUpgradeLevel(kSpeed), 1);
  };
  expectFreshBeach();
  Start();
  expectFreshBeach();
}

}  // namespace
}  // namespace sandbar
