
/*
 * Plays the beach scene with hired staff and checks what cashiers, assistants and the porter do
 * over time. Most tests start from a finished beach, create one need such as a dirty room or an
 * empty pile, employ an assistant and wait until the work is done. Assistants change roles through
 * components: Courier, TakeCertainItem, ActivityTarget and Relax show what one is doing, and
 * SelectedAsTarget and Carry must be gone when all work is over. Staff values such as capacity and
 * head count are shared by the staff, so tests set them before they employ anyone whose behaviour
 * depends on them.
 */
#include "framework/core/kn_extensions.h"
#include "game/features/activities/components.h"
#include "game/features/changing_room/components.h"
#include "game/features/jet_ski/components.h"
#include "game/features/pickup/components.h"
#include "game/features/player/components.h"
#include "game/features/stack/stacking.h"
#include "game/features/worker/porter_systems.h"
#include "game/services/workers_service.h"
#include "tests/game/beach_test.h"

namespace sandbar {
namespace {

using KNExtensions::DistanceXZ;
using testing::IsEmpty;

class StaffTest : public BeachTest {
 protected:
  // Throws when no point matches, so a missing point ends the test with the worker's tag in the
  // message.
  static Entity PointOf(KNTag worker) {
    for (const Entity point : All<WorkerPoint>()) {
      if (point.Get<WorkerPoint>().knTag == worker) return point;
    }
    throw std::invalid_argument("There is no point for " + worker.ToString());
  }

  // Where a cleaner stands to clean it.
  static Vec3 FrontOf(Entity facility) {
    for (const Entity area : All<CleanerSettings>()) {
      const CleanerSettings& settings = area.Get<CleanerSettings>();
      // An area applies only if it lists this very object. Its offset is then measured along the
      // facility's own forward direction, so the result follows the way the facility faces.
      if (!std::ranges::count(settings.objectsToBeCleaned, ObjectRef(ObjectOf(facility)))) continue;
      return PositionOf(facility) + TransformOf(facility).Forward() * settings.offset;
    }
    throw std::invalid_argument(ObjectOf(facility).Name() + " is in no cleaning area");
  }

  // Nothing needs an assistant.
  void StartWithNothingToDo() {
    // Finished takes what is still to be bought, so here everything but the porter is in place.
    // Full counters then leave no pile that calls for a courier.
    StartQuiet(Finished({KNTags::Workers__Porter}));
    FillCounters();
  }

  // The boards run out, and the assistant that this calls for is on its way to the rack.
  Entity StartWithACourier() {
    StartWithNothingToDo();
    PileOf(KNTags::Items__Surfboard).Add<ClearStack>();
    const Entity courier = EmployAssistant();
    // This has to be an EXPECT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(RunUntil([&] { return courier.Has<Courier>() && courier.Has<TakeCertainItem>(); }));
    return courier;
  }

  // Of three dirty rooms, an assistant of this capacity cleans so many before its first walk to the bin, and the rest
  // after it.
  void ExpectRoomsCleanedBeforeTheBin(float capacity, int rooms) {
    StartWithNothingToDo();
    SetStaffValue(KNTags::Upgrade_Parameters__Stack_Capacity, capacity);
    // CountEvents returns a reference to a running count. It is taken before the rooms get dirty,
    // so that no event is missed, and the waits below read it anew in each frame.
    const int& cleaned = CountEvents(KNEvents::Game__Changing_Room_Cleaned);
    const int& binned = CountEvents(KNEvents::Game__Item_Dropped, KNTags::Items__Trash);
    for (int i = 0; i < 3; ++i) All<ChangingRoom>().at(i).Add<Dirty>();
    const Entity cleaner = EmployAssistant();
    // The wait ends with the first piece of trash in the bin, so the count of cleaned rooms at
    // that moment is the size of the first load.
    ASSERT_TRUE(RunUntil([&] { return binned > 0; }, kLongEnough));
    EXPECT_EQ(cleaned, rooms);
    ASSERT_TRUE(RunUntil([&] { return cleaner.Has<Relax>(); }, kLongEnough));
    // Each room yields one piece of trash, so all 3 must be in the bin by the time the cleaner
    // rests, and no target may still be reserved.
    EXPECT_EQ(binned, 3);
    EXPECT_THAT(All<SelectedAsTarget>(), IsEmpty());
  }

  // Two piles run out: the second of two couriers passes over the one that the first has reserved, and both get filled.
  void ExpectCouriersToShareTwoPiles(std::optional<float> capacity = {}) {
    StartWithNothingToDo();
    // The capacity must be set before the first courier is employed, since its load decides how
    // much of a pile it reserves.
    if (capacity) SetStaffValue(KNTags::Upgrade_Parameters__Stack_Capacity, *capacity);
    const Entity boards = PileOf(KNTags::Items__Surfboard), skis = PileOf(KNTags::Items__Water_Skis);
    for (const Entity pile : {boards, skis}) pile.Add<ClearStack>();
    const Entity first = EmployAssistant(), second = EmployAssistant();
    // Both targets are read before either pile has been filled. If the first reservation did not
    // count, the second courier would go for the boards as well.
    EXPECT_EQ(first.Get<ActivityTarget>().target, boards.Pack());
    EXPECT_EQ(second.Get<ActivityTarget>().target, skis.Pack());
    EXPECT_TRUE(BoardsGetRestocked());
    EXPECT_FALSE(HasRoom(skis.Get<Stack>()));
    EXPECT_THAT(All<Carry>(), IsEmpty());
  }

  // The boards run out, and one assistant of this capacity brings them from the rack, in as many loads as it takes.
  void ExpectACourierToRestockTheBoards(float capacity) {
    StartWithNothingToDo();
    SetStaffValue(KNTags::Upgrade_Parameters__Stack_Capacity, capacity);
    PileOf(KNTags::Items__Surfboard).Add<ClearStack>();
    const Entity courier = EmployAssistant();
    EXPECT_TRUE(BoardsGetRestocked()) << "the courier holds " << LoadOf(courier);
    EXPECT_THAT(All<Carry>(), IsEmpty());
  }

  // A full pile alone is not enough, as a courier may still be busy with another one, so it also
  // waits until no courier is left. The time is four times the usual one because a small capacity
  // takes several walks. On a timeout it returns false.
  bool BoardsGetRestocked() {
    const Entity pile = PileOf(KNTags::Items__Surfboard);
    return RunUntil([&] { return !HasRoom(pile.Get<Stack>()) && All<Courier>().empty(); }, 4 * kLongEnough);
  }
};

TEST_F(StaffTest, AHiredCashierMansItsCounterAlsoAfterARestart) {
  for (const KNTag cashier :
       {KNTags::Workers__Main_Cashier, KNTags::Workers__Jet_Ski_Cashier, KNTags::Workers__Bar_Cashier}) {
    SCOPED_TRACE(cashier.ToString());
    // Everything is looked up again on each call, because the restart in between replaces the
    // scene and its entities.
    const auto expectHired = [&](bool hired) {
      const Entity point = PointOf(cashier), worker = EntityOf(*point.Get<WorkerPoint>().enableObject);
      const Entity counter = EntityOf(*point.Get<ObjectLink>().linkedObject);
      const ServingCounter* serving = counter.Find<IssueZone>();
      // A counter has one of two kinds of zone, and both can be read as a ServingCounter. The
      // second is looked up only if the first is not there.
      EXPECT_EQ((serving ? serving : counter.Find<PartialIssueZone>())->canInteractWithCashier, hired);
      EXPECT_EQ(ObjectOf(worker).IsActiveInHierarchy(), hired);
      EXPECT_EQ(worker.Has<Spawned>(), hired);
      // The pay zone is the opposite of the worker: it shows only as long as nobody is hired.
      EXPECT_EQ(ObjectOf(PayZoneOf(cashier)).IsActive(), !hired);
    };
    StartQuiet(Finished({cashier}));
    expectHired(false);
    PayInFull(cashier);
    expectHired(true);
    // Nothing is paid after this, so the hired state can come only from what was saved.
    Restart();
    expectHired(true);
  }
}

TEST_F(StaffTest, ASecondPaymentHiresNoSecondWorker) {
  const KNTag worker = KNTags::Workers__Porter;
  StartQuiet(Finished({worker}));
  const Entity point = PointOf(worker);
  // The point now names a prototype and no object to enable, so paying has to spawn a worker at
  // the point instead of switching on one that stands there.
  point.Set<WorkerPoint>(WorkerPoint{worker, false, KNPrototypes::Workers__Assistant, {}});
  PayInFull(worker);
  // The second payment goes straight to the service, past the pay zone.
  The<WorkersService>().Pay(worker, KNTags::Items__Cash, 1);
  const std::vector<Entity> hired = All<Assistant, Spawned>();
  ASSERT_EQ(hired.size(), 1);
  EXPECT_THAT(PositionOf(hired[0]), IsNear(PositionOf(point)));
  EXPECT_TRUE(hired[0].Get<NavMeshAgentRef>().agent->IsEnabled());
}

TEST_F(StaffTest, IdleAssistantsStrollInTheRestArea) {
  StartWithNothingToDo();
  // The value of 2.5 ends in three assistants, where rounding halves to even, as for capacities,
  // would give two.
  SetStaffValue(KNTags::Upgrade_Parameters__Employee, 2.5f);
  RunFor(60);
  const Entity area = All<WorkerRelaxZone>().at(0);
  const Bounds& bounds = area.Get<BoundsRef>().bounds;
  EXPECT_EQ((All<Assistant, Spawned, Relax>().size()), 3);
  for (const Entity assistant : All<Assistant, Spawned>()) {
    // The extents are half the size of the box, so their length is the distance from its centre to
    // a corner. The extra 0.7 leaves room for an assistant that stops near its goal.
    EXPECT_LT(DistanceXZ(PositionOf(assistant), PositionOf(area) + bounds.center),
              glm::length(bounds.Extents()) + 0.7f);
    EXPECT_EQ(assistant.Get<NavMeshAgentRef>().agent->speed, 1.5f);
  }
}

TEST_F(StaffTest, AnAssistantBackFromItsPoolHasNoRoleAndWalks) {
  const Entity assistant = StartWithACourier();
  ASSERT_TRUE(RunUntil([&] { return LoadOf(assistant) > 0; }, kLongEnough));
  // With a head count of 0 nobody is employed in place of the one that is sent away, so it is
  // still in the pool when the test asks for an assistant again.
  SetStaffValue(KNTags::Upgrade_Parameters__Employee, 0);
  assistant.Add<Destroy>();
  RunFrames();
  EXPECT_FALSE(assistant.Has<Courier>() || assistant.Has<ActivityTarget>() || assistant.Has<Selected>());
  EXPECT_EQ(LoadOf(assistant), 0);
  // This has to be the same entity, or the test would not show that a reused assistant has lost
  // its old role. Cleaning a room then proves that it can still walk.
  ASSERT_EQ(EmployAssistant(), assistant);
  All<ChangingRoom>().at(0).Add<Dirty>();
  EXPECT_TRUE(RunUntil([] { return All<Dirty>().empty(); }, kLongEnough));
}

// A capacity of 2.4 rounds to 2, so two of the three rooms come before the first walk to the bin.
TEST_F(StaffTest, ACleanerFillsItsHandsBeforeItGoesToTheBin) { ExpectRoomsCleanedBeforeTheBin(2.4f, 2); }

// A capacity of -1 is no limit: such a cleaner is never full, and takes the trash of every dirty room to the bin.
TEST_F(StaffTest, ACleanerWithoutACapacityLimitCleansEveryRoomBeforeItGoesToTheBin) {
  ExpectRoomsCleanedBeforeTheBin(kNoLimit, 3);
}

TEST_F(StaffTest, AnAssistantReachesEverythingThatGetsDirty) {
  StartWithNothingToDo();
  const int& jetSkis = CountEvents(KNEvents::Game__Jet_Ski_Cleaned);
  for (const Entity room : All<ChangingRoom>()) room.Add<Dirty>();
  for (const Entity jetSki : All<JetSki>()) jetSki.Add<Dirty>();
  const Entity cleaner = EmployAssistant();
  EXPECT_TRUE(RunUntil([&] { return All<Dirty>().empty() && cleaner.Has<Relax>(); }, 3 * kLongEnough));
  // The number of events must equal the number of jet skis, so none is cleaned twice.
  EXPECT_EQ(jetSkis, All<JetSki>().size());
}

TEST_F(StaffTest, CleaningNeedsItsTaskAndHandsFreeForTrashAndIsLostOnLeaving) {
  StartQuiet(AtTask(1));
  const Entity room = All<ChangingRoom>().at(0);
  ChangingRoom& settings = room.Get<ChangingRoom>();
  const Vec3 away = PositionOf(ThePlayer());
  const auto progressAfterAWhile = [&] {
    RunFor(1);
    // Progress exists only while the room has Cleaning, and without it counts as 0.
    return room.Has<Cleaning>() ? room.Get<Cleaning>().currentTimer : 0;
  };
  // The duration of 3 is longer than the one-second waits, so the room does not become clean
  // between two checks.
  settings.cleaningDuration = 3;
  // The player is at task 1, so a lock at 1000 keeps cleaning closed and a lock at 1 opens it.
  settings.lockCleaningTaskIndex = 1000;
  room.Add<Dirty>();
  PutPlayerAt(FrontOf(room));
  EXPECT_EQ(progressAfterAWhile(), 0);

  settings.lockCleaningTaskIndex = 1;
  EXPECT_NEAR(progressAfterAWhile(), 1, 0.05f);
  Give(ThePlayer(), KNTags::Items__Surfboard);
  // A board in the hands halts the progress but does not reset it: it stays near 1. Walking away
  // is what brings it to 0.
  EXPECT_NEAR(progressAfterAWhile(), 1, 0.05f);
  PutPlayerAt(away);
  EXPECT_EQ(progressAfterAWhile(), 0);

  ThePlayer().Add<ClearStack>();
  RunFrames();
  Give(ThePlayer(), KNTags::Items__Trash);
  PutPlayerAt(FrontOf(room));
  // Trash in the hands does not get in the way. The piece that was given and the one from the room
  // make 2.
  EXPECT_TRUE(RunUntil([&] { return LoadOf(ThePlayer()) == 2; }, 5));
  EXPECT_FALSE(room.Has<Dirty>() || settings.dirtyGraphic->IsActive());
}

TEST_F(StaffTest, CleanersAddUpButAWorkerWhoIsAfterSomethingElseCleansOnlyJetSkis) {
  StartWithNothingToDo();
  const Entity worker = EmployAssistant();
  // The worker must stay where the test puts it. The head count of 0, the removed components and
  // the disabled agent keep it from being replaced, given work or moved, and TakeCertainItem marks
  // it as busy with something else.
  SetStaffValue(KNTags::Upgrade_Parameters__Employee, 0);
  worker.Remove<Assistant, MoveTarget>();
  worker.Get<NavMeshAgentRef>().agent->SetEnabled(false);
  worker.Set<TakeCertainItem>(KNTags::Items__Surfboard);

  const Entity room = All<ChangingRoom>().at(0), jetSki = All<JetSki>().at(0);
  // The number is how many of the two, player and worker, count as cleaners: only the player at
  // the room, both at the jet ski.
  for (const auto& [facility, cleaners] : {std::pair(room, 1), {jetSki, 2}}) {
    TransformOf(worker).SetPosition(FrontOf(facility));
    PutPlayerAt(FrontOf(facility));
    RunFor(1);
    facility.Add<Dirty>();
    RunFrames(6);
    // Six frames give 6 frame times of progress at the room and 12 at the jet ski, as each cleaner
    // adds its own time.
    EXPECT_NEAR(facility.Get<Cleaning>().currentTimer, 6 * kFrame * cleaners, 1e-4f);
    EXPECT_TRUE(facility.Get<TimerIndicator>().timerObject->IsActive());
  }
}

TEST_F(StaffTest, ASecondCourierAvoidsTheReservedPileAndAllPilesGetFilled) { ExpectCouriersToShareTwoPiles(); }

// Nor is such a courier: it takes what the pile lacks from a rack that goes on making more, and brings it.
TEST_F(StaffTest, ACourierWithoutACapacityLimitBringsWhatThePileLacks) { ExpectACourierToRestockTheBoards(kNoLimit); }

// The rack loads it to its capacity rounded half to even, and it goes with that load rather than wait for the rest.
TEST_F(StaffTest, ACourierOfAFractionalCapacityGoesWithItsRoundedLoad) {
  // Both values round to 2. The second is the telling one, since rounding halves up would give 3.
  for (const float capacity : {2.4f, 2.5f}) {
    SCOPED_TRACE(capacity);
    ExpectACourierToRestockTheBoards(capacity);
  }
}

// So it reserves all of it, and a second courier goes to another pile.
TEST_F(StaffTest, ASecondCourierAvoidsAPileReservedByOneWithoutALimit) { ExpectCouriersToShareTwoPiles(kNoLimit); }

TEST_F(StaffTest, NoCourierGoesToARackThatIsNotBought) {
  StartQuiet(Finished(
      {KNTags::Buildings__Water_Ski_Generator, KNTags::Buildings__Bar_Food_Generator, KNTags::Workers__Porter}));
  EmployAssistant();
  EXPECT_TRUE(BoardsGetRestocked());
  // The piles of skis are still empty, yet half a minute later nobody has become a courier for
  // them, as their rack is not there.
  RunFor(30);
  EXPECT_THAT(All<Courier>(), IsEmpty());
  EXPECT_EQ(LoadOf(PileOf(KNTags::Items__Water_Skis)), 0);
}

TEST_F(StaffTest, ACourierSaysSoWhenARackHoldsAnItemThatIsGone) {
  StartWithNothingToDo();
  Stack::Column& column = BuildingOf(KNTags::Buildings__Surfboard_Generator).Get<Stack>().StacksContent.at(0);
  const Entity gone = TheWorld().NewEntity();
  // The entry of a deleted entity goes to the front of the rack's column, so the courier meets it
  // when it looks at what the rack holds. Its packed form stays usable for comparison after the
  // deletion.
  column.insert(column.begin(), {gone.Pack(), {}});
  gone.Delete();
  PileOf(KNTags::Items__Surfboard).Add<ClearStack>();
  const Entity courier = EmployAssistant();
  RunFrames(2);
  // The assistant has its role but has selected nothing. Once the bad entry is erased, the same
  // courier must recover and finish the job.
  EXPECT_TRUE(courier.Has<Courier>() && !courier.Has<Selected>());
  EXPECT_THAT(TakeErrors(), testing::Contains("runtime_error: Could not unpack " + gone.Pack().ToString()));

  column.erase(column.begin());
  EXPECT_TRUE(BoardsGetRestocked());
}

TEST_F(StaffTest, ACourierGetsRidOfTrashThatItWasHandedOnTheWay) {
  const Entity courier = StartWithACourier();
  // The trash is handed over after the courier has set out, so it arrives with something in its
  // hands that the boards' pile does not take.
  Give(courier, KNTags::Items__Trash);
  EXPECT_TRUE(BoardsGetRestocked());
}

TEST_F(StaffTest, ACourierDoesNotWaitToUnloadWhatThePileDoesNotTake) {
  const Entity courier = StartWithACourier();
  // The barrel is a proper item, unlike trash, but the pile of boards does not take it either.
  // Waiting for it to be unloaded would keep the courier there and the wait below would time out.
  Give(courier, KNTags::Items__Bar_Barrel);
  EXPECT_TRUE(BoardsGetRestocked());
}

TEST_F(StaffTest, ThePorterWalksItsRouteOnceTheBarIsHalfEmpty) {
  StartQuiet(Finished({KNTags::Workers__Porter}));
  const Entity pile = PileOf(KNTags::Items__Bar_Barrel);
  // With 3 of 5 barrels the bar is more than half full, so the porter must stay at its resting
  // point for the whole minute. Raising the limit to 6 makes 3 exactly half, and that is enough to
  // send it off.
  pile.Get<Stack>().maxObjStackCount = 5;
  Give(pile, KNTags::Items__Bar_Barrel, 3);
  PayInFull(KNTags::Workers__Porter);
  const Entity porter = All<Porter>().at(0);
  const PorterNavigationSettings& route = porter.Get<PorterNavigationSettings>();
  EXPECT_FALSE(RunUntil([&] { return route.currentPoint != 0; }, 60));
  EXPECT_LT(DistanceXZ(PositionOf(porter), route.relaxPoint->Position()), 0.7f);

  pile.Get<Stack>().maxObjStackCount = 6;
  EXPECT_TRUE(RunUntil([&] { return LoadOf(pile) > 3; }, kLongEnough));
}

TEST_F(StaffTest, ThePorterCountsAPileWithoutALimitAsHalfEmpty) {
  StartQuiet(Finished({KNTags::Workers__Porter}));
  const Entity pile = PileOf(KNTags::Items__Bar_Barrel);
  // Without a limit there is no half to compare with. The -1 that stands for it must not be used
  // as a number, or 3 barrels would look like more than enough.
  pile.Get<Stack>().maxObjStackCount = kNoLimit;
  Give(pile, KNTags::Items__Bar_Barrel, 3);
  PayInFull(KNTags::Workers__Porter);
  const PorterNavigationSettings& route = All<Porter>().at(0).Get<PorterNavigationSettings>();
  EXPECT_TRUE(RunUntil([&] { return route.currentPoint != 0; }, 60));
}

TEST_F(StaffTest, APorterWithAShipWaitsForItBeforeEachLap) {
  StartQuiet(Finished({KNTags::Workers__Porter}));
  const Entity porter = All<Porter>().at(0), ship = All<JetSki>().at(0);
  PorterNavigationSettings& route = porter.Get<PorterNavigationSettings>();
  // Any objects will do as stops, since only their positions are compared. A jet ski plays the
  // ship, and its riding position serves as the box.
  route.navigationPoints = {ObjectOf(MainCounter()), ObjectOf(Bar()), ObjectOf(ThePlayer())};
  ship.Add<Ship>(ship.Get<JetSki>().ridingPosition);
  TheWorld().NewEntity().Add<PorterSettings>(ObjectOf(porter), ObjectOf(ship));

  const auto group = GroupOf<PorterSystem>();
  // Removing the target stands for having arrived. The group is then run by itself, with no frames
  // in between, so each call gives the porter exactly one decision: the next position, or nothing
  // if it waits.
  const auto nextWalk = [&] {
    porter.Remove<MoveTarget>();
    group->Run();
    return porter.Has<MoveTarget>() ? std::optional(porter.Get<MoveTarget>().position) : std::nullopt;
  };
  for (int lap = 0; lap < 2; ++lap) {
    // Three passes without a walk show that the porter really waits. In the second lap they also
    // show that the earlier ActivityEnds was used up.
    for (int pass = 0; pass < 3; ++pass) EXPECT_FALSE(nextWalk());
    ship.Add<ActivityEnds>();
    // One lap is five walks: to the ship's box, to the three stops in order and back to the
    // resting point.
    for (const ObjectRef stop : {ship.Get<Ship>().box, route.navigationPoints[0], route.navigationPoints[1],
                                 route.navigationPoints[2], route.relaxPoint}) {
      EXPECT_EQ(nextWalk(), stop->Position());
    }
  }
}

}  // namespace
}  // namespace sandbar
