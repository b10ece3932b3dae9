/*
 * Puts buyers at the beach's counters and checks who is served, with what, and what becomes of the
 * stock and the cash. A test starts a quiet beach, stocks the piles and brings a buyer to the head
 * of a queue. The loss of the buyer's InQueue is the sign that it was served. References to
 * components are held across frames, so the tests see timers, icons and wishes change in place.
 */
#include "game/features/drop/components.h"
#include "game/features/generator/components.h"
#include "game/features/issue_zone/systems.h"
#include "game/features/pickup/components.h"
#include "game/features/stack/stacking.h"
#include "game/features/wishes/components.h"
#include "game/services/bubbles_service.h"
#include "tests/game/beach_test.h"

namespace sandbar {
namespace {

class CountersTest : public BeachTest {
 protected:
  // Returns when it stands at the head of its first queue.
  Entity BringCustomer(KNTag activity) {
    const Entity buyer = LetIn(activity);
    // InQueue alone is not enough, since a buyer that still has a MoveTarget is walking to its
    // place.
    if (!RunUntil([&] { return buyer.Has<InQueue>() && !buyer.Has<MoveTarget>(); }, kLongEnough)) {
      throw std::runtime_error("It did not reach the counter");
    }
    return buyer;
  }

  static float SecondsToServe(const ServingCounter& counter) {
    return EntityOf(*counter.givingObject).Get<GivingZone>().delay;
  }
  bool IsServedSoon(Entity buyer, const ServingCounter& counter) {
    // The second on top of the delay is slack for the hand-over. Where a test expects false, this
    // also lets that whole time pass.
    return RunUntil([&] { return !buyer.Has<InQueue>(); }, SecondsToServe(counter) + 1);
  }
};

TEST_F(CountersTest, WithoutACashierThePlayerServesAndLeavingStartsTheServeOver) {
  StartQuiet(Finished({KNTags::Workers__Main_Cashier}));
  FillCounters();
  const IssueZone& counter = MainCounter().Get<IssueZone>();
  const TimerIndicator& ring = MainCounter().Get<TimerIndicator>();
  const Vec3 away = PositionOf(ThePlayer());
  const Entity buyer = BringCustomer(KNTags::Activities__Surfing);
  EXPECT_FALSE(IsServedSoon(buyer, counter));

  PutPlayerAt(counter.givingObject->Position());
  // This stops on the first frame past half of the delay, so the ring must be about half full; the
  // tolerance of 0.1 allows for the overshoot.
  ASSERT_TRUE(RunUntil([&] { return counter.timer > SecondsToServe(counter) / 2; }));
  EXPECT_TRUE(ring.timerObject->IsActive());
  EXPECT_NEAR(ring.timerFillImage->fillAmount, 0.5f, 0.1f);
  PutPlayerAt(away);
  RunFor(0.1f);
  // Leaving sets the timer back to zero. It does not pause it, so the next serve needs the full
  // delay.
  EXPECT_EQ(counter.timer, 0);
  EXPECT_FALSE(ring.timerObject->IsActive());

  // The count is held by reference and goes on rising. The player's serve must add exactly one,
  // while a cashier's serve, in the next test, adds none.
  const int& haptics = CountHaptics();
  PutPlayerAt(counter.givingObject->Position());
  EXPECT_TRUE(IsServedSoon(buyer, counter));
  EXPECT_EQ(haptics, 1);
}

TEST_F(CountersTest, ACashierServesAnEmptyHandedHeadWhatItWishesFor) {
  StartQuiet();
  const IssueZone& counter = MainCounter().Get<IssueZone>();
  const int& haptics = CountHaptics();
  Give(PileOf(KNTags::Items__Surfboard), KNTags::Items__Surfboard);
  const Entity buyer = BringCustomer(KNTags::Activities__Water_Skiing);
  const Wish& wish = buyer.Get<Wish>();
  EXPECT_FALSE(IsServedSoon(buyer, counter)) << "there are only boards";
  EXPECT_TRUE(wish.wishContainer->IsActive());
  // Both sides are dereferenced to compare the address of the sprite itself, not of the handles to
  // it.
  EXPECT_EQ(&*wish.wishIcon->sprite, &*The<BubblesService>().GetHasItemIcon(KNTags::Items__Water_Skis));

  // With skis now in the pile, the full hands are the only thing left to hold the buyer back.
  // Clearing its stack is then enough for the serve.
  Give(buyer, KNTags::Items__Trash);
  Give(PileOf(KNTags::Items__Water_Skis), KNTags::Items__Water_Skis);
  EXPECT_FALSE(IsServedSoon(buyer, counter)) << "its hands are full";
  buyer.Add<ClearStack>();
  EXPECT_TRUE(IsServedSoon(buyer, counter));
  EXPECT_TRUE(HoldsAny(buyer, [](Entity item) { return IsTagged(item, KNTags::Items__Water_Skis); }));
  EXPECT_FALSE(wish.wishContainer->IsActive());
  EXPECT_EQ(haptics, 0);
}

TEST_F(CountersTest, APileThatNamesNothingTakesInNothingAndSoServesNoWish) {
  StartQuiet();
  FillCounters();
  // An empty list must mean that nothing is accepted. If it meant that anything is, the surfboard
  // pile could answer a wish for water skis.
  PileOf(KNTags::Items__Surfboard).Get<DropZone>().dropItemTags.clear();
  const Entity buyer = BringCustomer(KNTags::Activities__Water_Skiing);
  ASSERT_TRUE(IsServedSoon(buyer, MainCounter().Get<IssueZone>()));
  RunFor(1);
  EXPECT_TRUE(HoldsAny(buyer, [](Entity item) { return IsTagged(item, KNTags::Items__Water_Skis); }));
}

TEST_F(CountersTest, TheRentCounterShowsItsOwnWishAndAFullCashPileForfeitsTheRest) {
  StartQuiet();
  const Entity counter = BuildingOf(KNTags::Buildings__Jet_Ski_Rent_Zone);
  IssueZone& zone = counter.Get<IssueZone>();
  const Entity pile = EntityOf(*zone.cashStack);
  // The rent of 5 meets a pile that holds 3, so 2 do not fit. The limit is raised to 10 afterwards
  // to show that those 2 are lost and not waiting: the load stays at 3.
  zone.rentCost = 5;
  pile.Get<Stack>().maxObjStackCount = 3;
  const Entity buyer = BringCustomer(KNTags::Activities__Jet_Skiing);
  EXPECT_EQ(&*buyer.Get<Wish>().wishIcon->sprite,
            &*The<BubblesService>().GetHasItemIcon(counter.Get<WishAdder>().wishItemTag));
  ASSERT_TRUE(IsServedSoon(buyer, zone));
  RunFor(1);
  pile.Get<Stack>().maxObjStackCount = 10;
  RunFor(1);
  EXPECT_EQ(LoadOf(pile), 3);
}

TEST_F(CountersTest, ABarrelSinksWithEachPortionAndGoesWithItsLast) {
  StartQuiet(Finished({KNTags::Workers__Porter}));
  const PartialIssueZone& bar = Bar().Get<PartialIssueZone>();
  const Entity pile = EntityOf(*bar.productStack);
  Give(pile, KNTags::Items__Bar_Barrel);
  // The barrel is looked up once and followed as the same entity through all of its portions.
  const Entity barrel = FindNextOf(pile).item;
  const int portions = barrel.Get<ConsumableItemValue>().startValue;
  // The scale is checked before each serve. With 4 portions it would read 1, 0.75, 0.5 and 0.25,
  // and the fourth serve would take the barrel away.
  for (int left = portions; left > 0; --left) {
    RunFrames();
    EXPECT_NEAR(barrel.Get<ConsumableItemValueGraphic>().scalingObject->LocalScale().y, 1.0 * left / portions, 1e-3);
    ASSERT_TRUE(IsServedSoon(BringCustomer(KNTags::Activities__Bar), bar));
  }
  EXPECT_EQ(LoadOf(pile), 0);
  EXPECT_FALSE(barrel.Has<InStack>());
  EXPECT_FALSE(IsServedSoon(BringCustomer(KNTags::Activities__Bar), bar));
}

TEST_F(CountersTest, TheStartUpSystemsPrepareMarkedCountersOnceButAreInNoGroup) {
  StartQuiet(Finished({KNTags::Workers__Porter}));
  const Entity boards = PileOf(KNTags::Items__Surfboard), barrels = PileOf(KNTags::Items__Bar_Barrel);
  // There is room for more than one filling, so a second run that filled the pile again would show
  // as a load above 5.
  barrels.Get<Stack>().maxObjStackCount = 20;
  MainCounter().Add<InitIssueZone>();
  Bar().Add<InitIssueZone>();
  // The marks are in place while the game's own groups run, and nothing may come of them yet.
  RunFrames(2);
  EXPECT_TRUE(LoadOf(barrels) == 0 && !boards.Has<StackUpdate>());

  const auto group = GroupOf<InitIssueZoneSystem, InitPartialIssueZoneSystem>();
  group->Run();
  // The second run must find nothing left to prepare.
  group->Run();
  RunFrames();
  EXPECT_TRUE(boards.Has<StackUpdate>());
  EXPECT_EQ(LoadOf(barrels), 5);
}

}  // namespace
}  // namespace sandbar
