/*
 * Follows beach buyers through their activities by running the game and reading entity components.
 * For whole visits the fixture keeps a ledger of expected takings: prices, rents and tips are
 * noted per pile as the visit goes on, and the final helper compares them with the cash really
 * lying there. Those helpers must be called in the order of the activity, from the start of the
 * visit to the departure, because they wait for the next stage to appear. The remaining cases
 * start a quiet beach and often replace an activity's script to isolate one step or one queue
 * system.
 */
#include <map>

#include "framework/core/kn_extensions.h"
#include "game/data/generated/animator_hash_strings.h"
#include "game/features/activities/actions.h"
#include "game/features/activities/components.h"
#include "game/features/activities/facility_actions.h"
#include "game/features/changing_room/systems.h"
#include "game/features/destroy/components.h"
#include "game/features/graphics_change/components.h"
#include "game/features/jet_ski/systems.h"
#include "game/features/pay_zone/components.h"
#include "game/features/player/components.h"
#include "game/features/surfboard/systems.h"
#include "game/features/water_ski/systems.h"
#include "game/features/wave/components.h"
#include "game/services/products_service.h"
#include "tests/game/beach_test.h"

namespace sandbar {
namespace {

using KNExtensions::DistanceXZ;
using testing::ElementsAre;
using testing::ThrowsMessage;

class ActivitiesTest : public BeachTest {
 protected:
  using Takings = std::map<std::string, int>;  // by the path of the pile

  // Amounts add up when two payments go to one pile. A zero amount would still create an entry,
  // which CashOnPiles would not match because it leaves empty piles out.
  static void Note(Takings& takings, ObjectRef pile, int cash) { takings[pile->PathFrom()] += cash; }
  static int PriceOf(KNTag product) { return The<ProductsService>().GetCost(product).count; }

  static Takings CashOnPiles() {
    Takings takings;
    // The types are named explicitly in the call, and the null pointers passed along are never
    // read. A further owner type needs both its name and one more {} there.
    const auto count = [&]<class... Owners>(Owners*...) {
      (std::ranges::for_each(All<Owners>(),
                             [&](Entity owner) {
                               const ObjectRef pile = owner.Get<Owners>().cashStack;
                               // Assigned, not added, because several owners may share a pile: two
                               // owners of one pile holding 40 must give 40, not 80.
                               if (const int cash = LoadOf(EntityOf(*pile))) takings[pile->PathFrom()] = cash;
                             }),
       ...);
    };
    count.template operator()<IssueZone, PartialIssueZone, ChangingRoom, SurfPoint, JetSki, WaterSkiBoat>({}, {}, {},
                                                                                                          {}, {}, {});
    return takings;
  }

  // At stocked counters, and with no detour to the bar.
  Entity BeginVisit(KNTag activity) {
    StartQuiet();
    FillCounters();
    // Done before the buyer is let in, so the detour is ruled out from its first step. Activities
    // without such a step give null here.
    if (auto* detour = StepOf<GoToBarAction>(activity)) detour->goToBarChance = -1;
    const Entity buyer = LetIn(activity);
    const Entity point = Linked(buyer, buyer.Get<LinkedSpawnPoint>().spawnPointPackedEntity);
    EXPECT_LT(DistanceXZ(PositionOf(buyer), PositionOf(point)), 0.2f);
    return buyer;
  }

  // Waits until the buyer has been given such a facility, and notes its tip.
  template <class Facility>
  Entity AwaitFacility(Entity buyer) {
    // Looks at the first busy facility of the kind, so it suits a beach where one buyer at a time
    // uses that kind; the check on the owner reports anyone else. It throws because a gtest ASSERT
    // cannot be used in a function that returns a value.
    const Filter<Facility, Busy> taken(TheWorld());
    if (!RunUntil([&] { return !taken.IsEmpty(); }, kLongEnough))
      throw std::runtime_error("It got no " + TypeName<Facility>());
    const Entity facility = taken.First();
    EXPECT_EQ(facility.Get<Busy>().botPackedEntity, buyer.Pack());
    Note(owed, facility.Get<Facility>().cashStack, facility.Get<Facility>().tipsCount);
    return facility;
  }

  void ExpectChangeOfClothes(Entity buyer) {
    const Entity room = AwaitFacility<ChangingRoom>(buyer);
    const ChangingRoom& settings = room.Get<ChangingRoom>();
    const auto& outfit = buyer.Get<GraphicChanger>().buyerGraphics.at(buyer.Get<GraphicsAreSet>().selectedIndex);
    ASSERT_TRUE(RunUntil([&] { return room.Has<InProgress>(); }, kLongEnough));
    // The two looks fall 0.1 s before the change ends and 0.5 s after it: with a duration of 3 s,
    // at 2.9 s and 3.5 s. The outfit must swap between them, and the room is then free but dirty.
    RunFor(settings.changingClothesDuration - 0.1f);
    EXPECT_NEAR(settings.door->LocalScale().x, 0.79f, 0.01f);
    EXPECT_TRUE(settings.changeClothesFX->IsPlaying());
    EXPECT_TRUE(outfit.main->IsActive() && !outfit.swimSuit->IsActive());
    RunFor(0.6f);
    EXPECT_NEAR(settings.door->LocalScale().x, 0.1f, 0.01f);
    EXPECT_TRUE(outfit.swimSuit->IsActive() && !outfit.main->IsActive());
    EXPECT_TRUE(room.Has<Dirty>() && !room.Has<Busy>() && settings.dirtyGraphic->IsActive());
  }

  // The seat carries the buyer off, and only the animation's event lets it go.
  template <class Kind>
  Entity ExpectRide(Entity buyer, int pose) {
    const Entity ride = AwaitFacility<Kind>(buyer);
    const SceneObject& graphic = *buyer.Get<GraphicTransformRef>().instance;
    Animator& engine = *ride.Get<AnimatorRef>().instance;
    EXPECT_TRUE(RunUntil([&] { return ride.Has<InProgress>(); }, kLongEnough));
    // With the animator off its event cannot come, so a minute later the ride must still be in
    // progress: time alone does not end it. The trigger is then raised by hand to set the ride
    // going.
    engine.SetEnabled(false);
    RunFor(60);
    EXPECT_TRUE(ride.Has<InProgress>());
    engine.SetEnabled(true);
    engine.SetTrigger(AnimatorHashStrings::StartRiding_t);

    // Just the graphic rides. The buyer's own position stays behind, which is why the two drift
    // more than 4 apart, and the graphic has to be back on it once the seat is free.
    EXPECT_TRUE(RunUntil([&] { return DistanceXZ(graphic.Position(), PositionOf(buyer)) > 4; }, 30));
    EXPECT_THAT(graphic.Position(), IsNear(ride.Get<Kind>().ridingPosition->Position(), 0.5f));
    EXPECT_TRUE(buyer.Get<AnimatorRef>().instance->GetBool(pose));
    EXPECT_TRUE(RunUntil([&] { return !ride.Has<Busy>(); }, 30));
    EXPECT_THAT(graphic.Position(), IsNear(PositionOf(buyer)));
    EXPECT_FALSE(buyer.Get<AnimatorRef>().instance->GetBool(pose) || ride.Has<ActivityEnds>());
    return ride;
  }

  void ExpectToLeaveHavingPaid(Entity buyer) {
    ASSERT_TRUE(RunUntil([&] { return !buyer.Has<Spawned>(); }, kLongEnough));
    EXPECT_LT(DistanceXZ(PositionOf(buyer), PositionOf(All<ExitPoint>().at(0))), 1);
    EXPECT_FALSE(ObjectOf(buyer).IsActive());
    // Leaves time for the last payments to settle. Whole maps are compared, so cash on a pile that
    // nobody noted fails the test as well.
    RunFor(5);
    EXPECT_EQ(CashOnPiles(), owed);
  }

  // Raises means that the system's run ended in a null reference error instead of a choice.
  enum Offer { First, Second, Raises };

  // Which of the queue's first two facilities is given to a head that waits there, once the first has been prepared.
  template <class System, class Queue>
  Offer OfferOf(KNTag queueTag, ObjectRefs Queue::*listed, const std::function<void(Entity)>& prepare) {
    const Entity zone = QueueOf(queueTag), buyer = LetInIdler();
    const ObjectRefs& facilities = zone.Get<Queue>().*listed;
    const Entity first = EntityOf(*facilities.at(0)), second = EntityOf(*facilities.at(1));
    prepare(first);
    // Puts the buyer at the head of the queue by hand: the two components and the entry in the
    // zone's list have to agree. A single run of the one system then makes the choice, without the
    // rest of the game taking part.
    buyer.Add<InQueue>(zone.Pack());
    buyer.Add<CanGoFromQueue>();
    zone.Get<QueueZone>().Queue.push_back(buyer.Pack());
    try {
      GroupOf<System>()->Run();
    } catch (const NullReferenceError&) {
      zone.Get<QueueZone>().Queue.clear();  // or every frame would raise it again
      return Raises;
    }
    // Being busy is not enough, since a case may have added Busy itself; it must name this buyer.
    const auto isGiven = [&](Entity facility) {
      const Busy* busy = facility.Find<Busy>();
      return busy && busy->botPackedEntity == buyer.Pack();
    };
    // Exactly one of the two must be given; neither or both would fail.
    EXPECT_NE(isGiven(first), isGiven(second));
    return isGiven(first) ? First : Second;
  }

  Takings owed;
};

TEST_F(ActivitiesTest, ASurferBuysABoardChangesAndIsLiftedByAWave) {
  const Entity buyer = BeginVisit(KNTags::Activities__Surfing);
  // Held by reference, so events raised later in the visit still show up in it.
  const int& sales =
      CountEvents(KNEvents::Game__Item_Issued, KNTags::Buildings__Main_Issue_Zone, KNTags::Items__Surfboard);
  Note(owed, MainCounter().Get<IssueZone>().cashStack, PriceOf(KNTags::Items__Surfboard));
  ExpectChangeOfClothes(buyer);
  AwaitFacility<SurfPoint>(buyer);

  SceneObject& graphic = *buyer.Get<GraphicTransformRef>().instance;
  const SceneObject& board = *buyer.Get<SurfboardGraphicRef>().instance;
  const Animator& animator = *buyer.Get<AnimatorRef>().instance;
  ASSERT_TRUE(RunUntil([&] { return animator.GetBool(AnimatorHashStrings::Surfing_b); }, kLongEnough));
  EXPECT_GT(graphic.Position().y, 1);
  EXPECT_GT(DeltaAngle(ToEuler(graphic.Rotation()).x, 0), 0) << "it rises nose up";
  EXPECT_TRUE(board.IsActive());
  EXPECT_NEAR(board.Position().y, graphic.Position().y, 1e-3f);
  // The bought board is no longer carried as load; while surfing it is shown by the graphic
  // checked above.
  EXPECT_EQ(LoadOf(buyer), 0);

  // A rough sea keeps it tilted to the last: on the sand it stands upright again all the same.
  ASSERT_TRUE(RunUntil(
      [&] {
        // Tested before tilting, so the graphic is not tilted again once the wave has let go.
        // Otherwise the upright check below would see this tilt instead of the landing.
        if (!buyer.Has<InteractWithWave>()) return true;
        graphic.SetLocalRotation(FromEuler({30, 0, 0}));
        return false;
      },
      kLongEnough));
  EXPECT_THAT(graphic.Position(), IsNear(PositionOf(buyer)));
  EXPECT_THAT(graphic.Up(), IsNear(kUp));
  EXPECT_FALSE(board.IsActive());
  ExpectToLeaveHavingPaid(buyer);
  EXPECT_EQ(sales, 1);
}

TEST_F(ActivitiesTest, AWaterSkierBuysSkisChangesAndLeavesTheBoatClean) {
  const Entity buyer = BeginVisit(KNTags::Activities__Water_Skiing);
  // Read after the counters were filled and before the purchase, so the visit should lower it by
  // exactly one.
  const int stock = LoadOf(PileOf(KNTags::Items__Water_Skis));
  Note(owed, MainCounter().Get<IssueZone>().cashStack, PriceOf(KNTags::Items__Water_Skis));
  ExpectChangeOfClothes(buyer);
  EXPECT_EQ(LoadOf(PileOf(KNTags::Items__Water_Skis)), stock - 1);
  EXPECT_FALSE(ExpectRide<WaterSkiBoat>(buyer, AnimatorHashStrings::WaterSkiing_b).Has<Dirty>());
  ExpectToLeaveHavingPaid(buyer);
}

TEST_F(ActivitiesTest, AJetSkierRentsAndLeavesTheJetSkiDirty) {
  const Entity buyer = BeginVisit(KNTags::Activities__Jet_Skiing);
  const int& rents = CountEvents(KNEvents::Game__Rent_Completed, KNTags::Buildings__Jet_Ski_Rent_Zone);
  const IssueZone& counter = BuildingOf(KNTags::Buildings__Jet_Ski_Rent_Zone).Get<IssueZone>();
  // A rider pays the rent at this counter instead of a product's price, and no change of clothes
  // comes first. The ride's tip is noted separately.
  Note(owed, counter.cashStack, counter.rentCost);
  EXPECT_TRUE(ExpectRide<JetSki>(buyer, AnimatorHashStrings::JetSkiing_b).Has<Dirty>());
  ExpectToLeaveHavingPaid(buyer);
  EXPECT_EQ(rents, 1);
}

// Only rooms and jet skis are cleaned, and only rooms may be listed without their building, which they ask first.
TEST_F(ActivitiesTest, EachKindOfFacilityIsGivenByItsOwnRule) {
  const struct {
    const char* name;
    std::function<void(Entity)> prepare;
    // Rooms answer a lost building with the second facility, while the other three raise. In the
    // last case the order of questions shows: rooms look at the building before Busy and raise,
    // whereas the others skip a busy facility without reaching its building.
    std::vector<Offer> offers;  // by rooms, jet skis, boats and surf points
  } cases[] = {
      {"dirty", [](Entity facility) { facility.Add<Dirty>(); }, {Second, Second, First, First}},
      {"without its building", [](Entity facility) { facility.Remove<Building>(); }, {Second, Raises, Raises, Raises}},
      {"busy, and of a building that nobody sells",
       [](Entity facility) {
         facility.Add<Busy>();
         facility.Get<Building>().knTag = KNTags::Items__Cash;
       },
       {Raises, Second, Second, Second}},
  };
  for (const auto& [name, prepare, offers] : cases) {
    SCOPED_TRACE(name);
    StartQuiet();
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_THAT(
        (std::vector{
            OfferOf<ChangingRoomsQueueSystem>(KNTags::Queue__Changing_Rooms, &ChangingRoomsQueue::changingRooms,
                                              prepare),
            OfferOf<RideJetSkiQueueSystem>(KNTags::Queue__Ride_Jet_Ski, &RideJetSkiQueue::changingRooms, prepare),
            OfferOf<WaterSkiQueueSystem>(KNTags::Queue__Skiing_Area, &WaterSkiArea::boats, prepare),
            OfferOf<SurfboardAreaQueueSystem>(KNTags::Queue__Surf_Area, &SurfboardArea::startPoints, prepare),
        }),
        testing::ElementsAreArray(offers));
  }
}

TEST_F(ActivitiesTest, ABarGuestBuysOnePortion) {
  const Entity buyer = BeginVisit(KNTags::Activities__Bar);
  const int& sales = CountEvents(KNEvents::Game__Item_Issued, KNTags::Buildings__Bar, KNTags::Items__Bar_Food);
  Note(owed, Bar().Get<PartialIssueZone>().cashStack, PriceOf(KNTags::Items__Bar_Food));
  ExpectToLeaveHavingPaid(buyer);
  EXPECT_EQ(sales, 1);
}

TEST_F(ActivitiesTest, ABuyerGoesOnToTheBarOnlyWhenItIsOpenAndHasRoom) {
  const auto needBoat = [] { ScriptOf(KNTags::Activities__Bar).checkBuildings.push_back(KNTags::Buildings__Boat); };
  // A limit of zero makes even an empty queue full.
  const auto fillQueue = [] { QueueOf(KNTags::Queue__Bar).Get<QueueZoneLimit>().maxCharactersCount = 0; };
  // No count of 1000 tasks is reached at task 1, so the bar stays shut. With the list finished the
  // same gate must count as passed, whatever its number.
  const auto gateBar = [] { ScriptOf(KNTags::Activities__Bar).unlockAfterTask = 1000; };
  const struct {
    const char* name;
    float chance;
    int task;
    std::function<void()> prepare;
    bool goes;
  } cases[] = {
      {"no luck", 0, kTasksDone, [] {}, false},
      {"not bought", 1, kTasksDone, needBoat, false},
      {"full", 1, kTasksDone, fillQueue, false},
      {"gate not reached", 1, 1, gateBar, false},
      {"a finished list has reached every gate", 1, kTasksDone, gateBar, true},
  };
  for (const auto& [name, chance, task, prepare, goes] : cases) {
    SCOPED_TRACE(name);
    StartQuiet(AtTask(task));
    // Comes after the start, because it edits the scripts and zones of the beach just started.
    prepare();
    const auto detour = std::make_shared<GoToBarAction>();
    detour->goToBarChance = chance;
    // Two steps are left, so a buyer who does not turn to the bar simply goes on to leave.
    ScriptOf(KNTags::Activities__Surfing) = {
        KNTags::Activities__Surfing, true, 0, {}, {detour, std::make_shared<LeaveAction>()}};
    const Entity buyer = LetIn(KNTags::Activities__Surfing);
    RunFrames(3);
    EXPECT_EQ(buyer.Get<Activity>().activityTag == KNTags::Activities__Bar, goes);
    // Turning to the bar gives up the link to the spawn point, while a buyer on its way out still
    // holds it.
    EXPECT_EQ(buyer.Has<LinkedSpawnPoint>(), !goes);
  }
}

TEST_F(ActivitiesTest, StepsThatAreDoneAtOnceTakeAFrameEachAndAChangeWaitsForTheLast) {
  StartQuiet();
  const Entity buyer = LetInIdler();
  // One step object fills all three places. The idler is in no queue, so the step is done as soon
  // as it is checked.
  ScriptOf(KNTags::Activities__Surfing).activityActions.assign(3, std::make_shared<WaitForLeavingQueueAction>());
  buyer.Add<Activity>(KNTags::Activities__Surfing);
  // The change is requested at the outset but must not cut the script short: the index reads 1,
  // then 2, and the activity is gone in the third frame, noted as -1. The bar follows shortly
  // after.
  buyer.Add<ChangeActivity>(KNTags::Activities__Bar);
  std::vector<int> steps;
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames();
    steps.push_back(buyer.Has<Activity>() ? buyer.Get<Activity>().currentActionIndex : -1);
  }
  EXPECT_THAT(steps, ElementsAre(1, 2, -1));
  ASSERT_TRUE(RunUntil([&] { return buyer.Has<Activity>(); }, 0.05f));
  EXPECT_EQ(buyer.Get<Activity>().activityTag, KNTags::Activities__Bar);
  EXPECT_TRUE(buyer.Has<TryAddToQueue>());
}

TEST_F(ActivitiesTest, TheFirstBuyerWaitsAtItsSurfPointForItsTask) {
  StartQuiet(AtTask(1));
  const Entity first = LetInIdler();
  const auto toSurfPoint = std::make_shared<GoToSurfboardAreaAction>();
  toSurfPoint->allowTutorialBuyerToSurfAfterTaskIndex = 2;
  ScriptOf(KNTags::Activities__Surfing) = {KNTags::Activities__Surfing, true, 0, {}, {toSurfPoint}};
  // This component marks the buyer that the task index holds back; the second buyer lacks it and
  // surfs at once.
  first.SafeAdd<FirstBuyerCameraTarget>();
  first.Add<Activity>(KNTags::Activities__Surfing);
  const Entity second = LetIn(KNTags::Activities__Surfing);
  RunFrames();
  EXPECT_TRUE(second.Has<InteractWithWave>());
  EXPECT_FALSE(first.Has<InteractWithWave>());
  // The script shares this step object, so the edit reaches the waiting buyer. At task 1 an index
  // of 2 holds it back and an index of 1 lets it go, so the bound is inclusive.
  toSurfPoint->allowTutorialBuyerToSurfAfterTaskIndex = 1;
  RunFrames();
  EXPECT_TRUE(first.Has<InteractWithWave>());
}

TEST_F(ActivitiesTest, AStepThatNeedsABuyerWhoIsGoneSaysSo) {
  StartQuiet();
  const auto group = GroupOf<>();
  // Takes the step by value and hands back an initialised copy, so each check below works on a
  // fresh step.
  const auto ready = [&](auto step) {
    step.Init(*group, NotNull(KNContextRoot::Container()));
    return step;
  };
  // A default handle refers to no living entity, which stands for a buyer that has gone.
  const PackedEntity gone;
  const auto saysSo = ThrowsMessage<std::runtime_error>("Could not unpack character entity");
  EXPECT_THAT([&] { ready(GoToQueueAction()).Start(gone); }, saysSo);
  EXPECT_THAT([&] { ready(LeaveAction()).CheckCompletion(gone); }, saysSo);
  EXPECT_THAT([&] { ready(GoToExitOfSurfboardAreaAction()).End(gone); },
              ThrowsMessage<std::runtime_error>("Could not unpack " + gone.ToString()));

  // These calls accept a buyer who is gone. The detour counts as complete, whereas waiting for an
  // item does not.
  EXPECT_TRUE(ready(GoToBarAction()).CheckCompletion(gone));
  EXPECT_FALSE(ready(WaitForTheItemAction()).CheckCompletion(gone));
  EXPECT_NO_THROW(ready(WaitForTheItemAction()).Start(gone));
  EXPECT_NO_THROW(ready(LeaveAction()).End(gone));
}

}  // namespace
}  // namespace sandbar
