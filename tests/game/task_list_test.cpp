/*
 * Drives the task list through its events and services and checks what is counted, announced,
 * rewarded and saved. Tests write their own levels, start the game and then broadcast events or
 * pay and earn through the services; calling Start again shows what survives in the save. The last
 * tests cut the run off in the middle of a completion, to prove that a reward is neither lost nor
 * given twice.
 */
#include "game/services/item_service.h"
#include "game/services/save_service.h"
#include "game/services/task_service.h"
#include "tests/game/services_test.h"

namespace sandbar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Binding a reference does not read the tag, so it does not matter whether the tags are
// initialised before this constant.
const KNTag& kCash = KNTags::Items__Cash;

// Tracked is a base so that tests can pass themselves to the Add calls that register listeners.
class TaskListTest : public ServicesTest, public Tracked {
 protected:
  static constexpr const char* kRewardedCleaning = R"({"type": "CleanJetSkiTask", "targetValue": 1,
      "rewardData": [{"resourceType": <Items/Cash>, "resourceCount": 7}]})";
  static constexpr const char* kEarning =
      R"({"type": "CollectItemTask", "targetValue": 20, "targetItemTag": <Items/Cash>})";

  // Looked up on each call, because tests call Start repeatedly and a reference kept from before
  // could outlive its service.
  static TaskService& Tasks() { return The<TaskService>(); }
  static int Index() { return Tasks().GetCurrentTaskIndex().index; }
  static void Clean() { Broadcast(KNEvents::Game__Jet_Ski_Cleaned); }

  // The payload is copied into the closure, as the event is sent long after the table that holds
  // it has been built.
  static std::function<void()> Event(KNEvent event, auto... payload) {
    return [=] { Broadcast(event, payload...); };
  }
  template <class Service>
  static std::function<void()> Payment(KNTag tag, int count) {
    return [=] { The<Service>().Pay(tag, kCash, count); };
  }
};

TEST_F(TaskListTest, EachKindCountsWhatConcernsItAndNothingElse) {
  using E = KNEvents;
  using T = KNTags;
  // The number of hits is the exact count that completes the task. Picking 3 at a time reaches 5
  // in two hits, and earning 4 at a time reaches 10 in three. The bar has a target of 1 and still
  // takes two payments of 50, since a part payment does not count.
  const struct {
    std::string task;
    KNTag target;
    std::function<void()> miss, hit;
    int hits;
  } kinds[] = {
      {R"("CleanChangingRoomTask", "targetValue": 2)", T::Buildings__Changing_Room_1, Clean,
       Event(E::Game__Changing_Room_Cleaned), 2},
      {R"("CleanJetSkiTask", "targetValue": 2)", T::Buildings__Jet_Ski_1, Event(E::Game__Changing_Room_Cleaned), Clean,
       2},
      {R"("CollectItemsFromStackTask", "targetValue": 5, "targetItemTag": <Items/Cash>,
          "targetStackTag": <Stack/Start Cash Stack>)",
       T::Stack__Start_Cash_Stack, Event(E::Game__Pick_Stack_Item, T::Stack__Bar_Issue_Zone_Cash, kCash, 9),
       Event(E::Game__Pick_Stack_Item, T::Stack__Start_Cash_Stack, kCash, 3), 2},
      {R"("CollectItemTask", "targetValue": 10, "targetItemTag": <Items/Cash>)", kCash,
       [] { The<ItemService>().Remove(kCash, 10); }, [] { The<ItemService>().Add(kCash, 4); }, 3},
      {R"("DropResourcesToStackTask", "targetValue": 2, "targetItemTag": <Items/Trash>,
          "targetStackTag": <Stack/Jet Ski Trash>)",
       T::Stack__Jet_Ski_Trash, Event(E::Game__Item_Dropped, kCash), Event(E::Game__Item_Dropped, T::Items__Trash), 2},
      {R"("TakeObjectsFromGeneratorTask", "targetValue": 2, "targetItemTag": <Items/Trash>,
          "targetGeneratorTag": <Buildings/Bar>)",
       T::Buildings__Bar, Event(E::Game__Item_Dropped, kCash), Event(E::Game__Item_Dropped, T::Items__Trash), 2},
      {R"("IssueItemTask", "targetValue": 2, "targetItemTag": <Items/Bar Food>, "targetIssueZoneTag": <Buildings/Bar>)",
       T::Buildings__Bar, Event(E::Game__Item_Issued, T::Buildings__Boat, T::Items__Bar_Food),
       Event(E::Game__Item_Issued, T::Buildings__Bar, T::Items__Bar_Food), 2},
      {R"("RentTask", "targetValue": 1, "targetIssueZoneTag": <Buildings/Bar>)", T::Buildings__Bar,
       Event(E::Game__Rent_Completed, T::Buildings__Boat), Event(E::Game__Rent_Completed, T::Buildings__Bar), 1},
      {R"("UnlockBuildingTask", "targetValue": 1, "targetAreaTag": <Buildings/Bar>)", T::Buildings__Bar,
       [] { The<BuildingsService>().SetUnlock(T::Buildings__Boat, true); },
       Payment<BuildingsService>(T::Buildings__Bar, 50), 2},
      {R"("UnlockWorkerTask", "targetValue": 1, "targetWorkerTag": <Workers/Porter>)", T::Workers__Porter,
       Payment<BuildingsService>(T::Buildings__Bar, 1), Payment<WorkersService>(T::Workers__Porter, 30), 1},
      {R"("UnlockEmployeeTask", "targetValue": 2, "targetParameterValue": 2)", T::Buildings__Upgrade_Workers,
       Event(E::UI__Upgrade_Worker, T::Upgrade_Parameters__Move_Speed),
       Event(E::UI__Upgrade_Worker, T::Upgrade_Parameters__Employee), 2},
      {R"("UpgradePlayerParameterTask", "targetValue": 1, "targetParameterLevel": 1,
          "targetParameterTag": <Upgrade Parameters/Move Speed>)",
       T::Buildings__Upgrade_Player, Event(E::UI__Upgrade_Player, T::Upgrade_Parameters__Stack_Capacity),
       Event(E::UI__Upgrade_Player, T::Upgrade_Parameters__Move_Speed), 1},
  };
  std::string level;
  // The rows start at the type's value, so the opening brace with its key and the closing brace
  // are added here, with a comma before all but the first. The kinds form one level and become
  // current one after another.
  for (const auto& kind : kinds) level += (level.empty() ? "" : ",") + (R"({"type": )" + kind.task + "}");
  WriteTasks({level});
  Start();

  for (int index = 0; const auto& kind : kinds) {
    SCOPED_TRACE(kind.task);
    EXPECT_EQ(Tasks().GetTargetTag(), kind.target);
    // The miss comes before the hits, while the count is still 0, so anything wrongly counted
    // shows at once.
    kind.miss();
    EXPECT_EQ(Tasks().GetCurrentValue(), 0);
    for (int hit = 0; hit < kind.hits; ++hit) {
      // Checked before each hit: a task that completes too early has already raised the index, and
      // one that completes too late fails this check in the next row.
      ASSERT_EQ(Index(), index);
      kind.hit();
    }
    ++index;
  }
  EXPECT_FALSE(Tasks().HasTask());
}

TEST_F(TaskListTest, APickOfNothingIsAStepWhereEarningNothingIsNot) {
  WriteTasks({fmt::format(R"({{"type": "CollectItemsFromStackTask", "targetValue": 1, "targetItemTag": <Items/Cash>,
      "targetStackTag": <Stack/Start Cash Stack>}}, {})",
                          kEarning)});
  Start();
  int steps = 0;
  // Counts announcements and not amounts, which is what tells a pick of 0 from no pick at all.
  Tasks().OnTaskUpdate.Add(this, [&] { ++steps; });
  const auto pick = [](int count) {
    Broadcast(KNEvents::Game__Pick_Stack_Item, KNTags::Stack__Start_Cash_Stack, kCash, count);
  };
  pick(0);
  EXPECT_EQ(steps, 1);
  EXPECT_THAT(Stored("Tasks"), HasSubstr(R"({"CurrentLevel":0,"CurrentIndex":0,)"));
  pick(1);
  // The earning task has to be current by now, or the next call would prove nothing. The pick of 1
  // was the second step, and adding 0 cash must not make a third.
  ASSERT_EQ(Index(), 1);
  The<ItemService>().Add(kCash, 0);
  EXPECT_EQ(steps, 2);
}

TEST_F(TaskListTest, GatesOpenInOrderAndStayOpenOnceTheListIsFinished) {
  const std::string two = fmt::format("{0}, {0}", kRewardedCleaning);
  WriteTasks({two, two});
  Start();
  std::vector<std::pair<bool, bool>> gates;
  // The gates are noted before each cleaning. Two levels of two tasks give four states and a
  // finished list. HasReached(1) goes back to false at the start of the second level, since it
  // goes by the index within the level, but IsEarlyLocked(1) is true only at the very start.
  for (int step = 0; step < 5; ++step, Clean()) gates.emplace_back(Tasks().HasReached(1), Tasks().IsEarlyLocked(1));
  const std::pair open(true, false);
  EXPECT_THAT(gates, ElementsAre(std::pair(false, true), open, std::pair(false, false), open, open));

  Start();
  // A finished list is saved as -1 for both level and index. HasReached must treat that as past
  // everything, even 99, and not as a number below it.
  EXPECT_THAT(Stored("Tasks"), HasSubstr(R"({"CurrentLevel":-1,"CurrentIndex":-1,)"));
  EXPECT_TRUE(Tasks().HasReached(99));
  // Clean ran five times, and the fifth found no task, so four rewards of 7 make 28.
  EXPECT_EQ(The<ItemService>().Get(kCash), 4 * 7);
}

TEST_F(TaskListTest, GoalsThatAreMetAlreadyCompleteAsTheyStart) {
  WriteTasks({fmt::format(R"({}, {{"type": "UnlockBuildingTask", "targetValue": 1, "targetAreaTag": <Buildings/Bar>,
      "rewardData": []}}, {{"type": "UnlockEmployeeTask", "targetValue": 3, "targetParameterValue": 1}}, {})",
                          kRewardedCleaning, kEarning)});
  Start();
  // The bar is paid in full and the employee upgrade made while the first task is still current,
  // so the second and third tasks have nothing left to wait for.
  The<BuildingsService>().Pay(KNTags::Buildings__Bar, kCash, 100);
  Broadcast(KNEvents::UI__Upgrade_Worker, KNTags::Upgrade_Parameters__Employee);
  std::vector<std::string> heard;
  Tasks().OnTaskReward.Add(this,
                           [&](TaskRewards rewards) { heard.push_back(fmt::format("{} rewards", rewards.size())); });
  Tasks().OnTaskChange.Add(this, [&] { heard.push_back(fmt::format("at {}", Index())); });
  Clean();
  // One cleaning carries the list from task 0 to task 3. An empty rewardData is announced as 0
  // rewards, while the task without the field announces none. The three changes are heard after
  // the list has settled, so each reports index 3.
  EXPECT_THAT(heard, ElementsAre("1 rewards", "0 rewards", "at 3", "at 3", "at 3"));
  EXPECT_EQ(Tasks().GetCurrentValue(), 0) << "an earlier reward is no earning";
}

TEST_F(TaskListTest, EarningGoesOnFromItsSavedCountHoweverLarge) {
  WriteTasks({fmt::format("{}, {}", kEarning, kRewardedCleaning)});
  Start();
  The<ItemService>().Add(kCash, 15);
  Start();
  EXPECT_EQ(Tasks().GetCurrentValue(), 15);
  // The count goes from 15 to 2,000,000,015, which still fits below the 2,147,483,647 of a 32-bit
  // int. Far more than the 20 needed must complete the task once and stay completed after a
  // restart.
  The<ItemService>().Add(kCash, 2'000'000'000);
  Start();
  EXPECT_EQ(Index(), 1);
}

TEST_F(TaskListTest, AnEarningSavedAsDoneJustBeforeAKillIsRewardedAtTheNextStart) {
  WriteTasks({fmt::format(R"({{"type": "CollectItemTask", "targetValue": 20, "targetItemTag": <Items/Cash>,
      "rewardData": [{{"resourceType": <Items/Cash>, "resourceCount": 3}}]}}, {})",
                          kRewardedCleaning)});
  Start();
  // Builds the state between counting and rewarding by hand: the value is at its target of 20
  // while the index is still 0 and no cash has been given.
  The<SaveService>().Save(
      "Tasks",
      std::string(R"({"CurrentLevel":0,"CurrentIndex":0,"CurrentValue":[{"Level":0,"Index":0,"Value":20.0}]})"));
  MarkKill();
  Start();
  EXPECT_EQ(Index(), 1);
  EXPECT_EQ(Cash(), 3);
}

TEST_F(TaskListTest, AListenerThatFailsDoesNotHoldTheListUp) {
  WriteTasks({fmt::format("{}, {}", kRewardedCleaning, kEarning)});
  Start();
  // Takes any arguments, because the three events pass different ones.
  const auto fail = [](auto...) { throw std::runtime_error("broken view"); };
  Tasks().OnTaskUpdate.Add(this, fail);
  Tasks().OnTaskReward.Add(this, fail);
  Tasks().OnTaskChange.Add(this, fail);
  Clean();
  // Each listener's exception is reported by itself, and none of them keeps the later events or
  // the saved index from following.
  EXPECT_EQ(TakeErrors().size(), 3u);
  EXPECT_THAT(Stored("Tasks"), HasSubstr(R"("CurrentIndex":1)"));
}

class TaskKillTest : public TaskListTest, public testing::WithParamInterface<std::string> {};

// The parameter names the event during which the kill is marked. Wherever it falls, the next start
// has to end at index 1 with 7 cash: 0 would mean a lost reward, 14 a double one.
TEST_P(TaskKillTest, TheListMovesOnAndTheRewardIsGrantedOnce) {
  WriteTasks({fmt::format("{}, {}", kRewardedCleaning, kEarning)});
  Start();
  const auto kill = [this](auto...) { MarkKill(); };
  if (GetParam() == "Counted") Tasks().OnTaskUpdate.Add(this, kill);
  if (GetParam() == "Rewarded") Tasks().OnTaskReward.Add(this, kill);
  if (GetParam() == "MovedOn") Tasks().OnTaskChange.Add(this, kill);
  if (GetParam() == "Completed") Tasks().OnTaskComplete.Add(this, kill);
  Clean();
  Start();
  EXPECT_EQ(Index(), 1);
  EXPECT_EQ(The<ItemService>().Get(kCash), 7);
}

// The parameter doubles as the test's name, so it has to be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Once, TaskKillTest, testing::Values("Counted", "Rewarded", "MovedOn", "Completed"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace sandbar
