/*
 * Each test opens a small yard written as JSON, hands items to stacks and then checks where they
 * end up and what components remain. A stack keeps its items as columns of entries, and a request
 * made with SendToStack or Give turns into an entry there, or is dropped if there is no place for
 * it. Requests such as StackUpdate, ClearStack and Destroy are components that take effect only
 * when frames run, so a RunFrames or RunFor stands between most requests and their checks. Later
 * tests cover pooled carriers, whose items must not be lost or carried over into the next use.
 */
#include "game/features/generator/components.h"
#include "game/features/player/components.h"
#include "game/features/save/systems.h"
#include "game/presentation/guidance/components.h"
#include "tests/game/yard_test.h"

namespace sandbar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

const KNPrototype& kBoard = KNPrototypes::Items__Surfboard;
const KNPrototype& kCash = KNPrototypes::Items__Cash;
const Vec3 kEast{10, 0, 0};

using StacksTest = YardTest;

// The limit of 5 is for the whole stack, not for each of its three columns. Five boards spread out
// as 2, 2 and 1, and the sixth stays outside without a request left on it.
TEST_F(StacksTest, ItemsFillTheShortestColumnAndRestOnEachOther) {
  Open(Thing("Pile", kEast, StackOf(5, 3)));
  const Entity pile = EntityOf("Pile");
  Give(pile, kBoard, 6);
  EXPECT_THAT(pile.Get<Stack>().StacksContent, ElementsAre(SizeIs(2), SizeIs(2), SizeIs(1)));
  // ItemsOf goes through the first column from the bottom up before it reaches the next one, so
  // index 1 lies on index 0.
  EXPECT_THAT(PositionOf(ItemsOf(pile)[0]), IsNear(kEast));
  EXPECT_THAT(PositionOf(ItemsOf(pile)[1]), IsNear(kEast + kUp * kItemHeight));
  EXPECT_EQ(TransformOf(ItemsOf(pile)[1]).Parent(), &Object("Pile"));
  ASSERT_THAT(Strays(), SizeIs(1));
  EXPECT_FALSE(Strays()[0].Has<PickupAction>());
}

TEST_F(StacksTest, AnItemAboveADeadOneSinksToTheHeightOfTheOneBelow) {
  Open(Thing("Pile", kEast, StackOf(5)));
  const Entity pile = EntityOf("Pile");
  Give(pile, kBoard, 4);
  // The board is destroyed behind the stack's back, so its entry stays in the column and the
  // boards above it keep the indices 2 and 3. Adding StackUpdate asks for the new layout. Board 2
  // then rests at 0, the same height as board 0, and board 3 one item height above it.
  ObjectOf(ItemsOf(pile)[1]).Destroy();
  pile.Add<StackUpdate>();
  RunFrames(2);
  EXPECT_FLOAT_EQ(PositionOf(ItemsOf(pile)[2]).y, 0);
  EXPECT_FLOAT_EQ(PositionOf(ItemsOf(pile)[3]).y, kItemHeight);
}

// Both values are halves, which tells the rounding apart: 2.5 becomes 2 and 3.5 becomes 4, where
// rounding halves up would give 3 and 4. The porter's own limit of 99 gives way to the upgrade.
TEST_F(StacksTest, CarriersGoByTheirUpgradesRoundedToEven) {
  Open(Thing("Porter", kEast, StackOf(99) + R"(, {"type": "_Worker"})"));
  const auto setCapacity = [](ParametersService& service, float value) {
    service.GetData(KNTags::Upgrade_Parameters__Stack_Capacity)->upgradesData[0].value = value;
  };
  setCapacity(The<PlayerParametersService>(), 2.5f);
  setCapacity(The<WorkerParametersService>(), 3.5f);
  Give(ThePlayer(), kBoard, 6);
  Give(EntityOf("Porter"), kBoard, 6);
  EXPECT_EQ(CountIn(ThePlayer()), 2);
  EXPECT_EQ(CountIn(EntityOf("Porter")), 4);
}

TEST_F(StacksTest, AFlightFollowsItsCurveAndOneOfNoTimeIsOverAtOnce) {
  // The curve runs over one second and peaks at 3 halfway. The third argument of StackOf is the
  // flight time, so the item for Near has none.
  Open(Thing("Far", kEast, R"({"type": "_Stack", "maxObjStackCount": 1, "stackTargetTransforms": ["."],
    "pickupTime": 1, "moveCurve": [[0, 0], [0.5, 3], [1, 0]]})") +
       "," + Thing("Near", -kEast, StackOf(1, 1, 0)));
  const Entity slow = Spawn(kBoard), instant = Spawn(kBoard);
  SendToStack(slow, EntityOf("Far"));
  SendToStack(instant, EntityOf("Near"));
  RunFrames();
  // One frame is enough for the instant item to land, while the slow one has not left its start
  // yet.
  EXPECT_THAT(PositionOf(slow), IsNear(Vec3(0)));
  EXPECT_TRUE(instant.Has<InStack>());
  EXPECT_THAT(PositionOf(instant), IsNear(-kEast));
  RunFor(0.5f);
  // At half time the item is expected 3 above the target itself, not above the middle of the way.
  EXPECT_THAT(PositionOf(slow), IsNear(kEast + kUp * 3.0f, 0.1f));
  RunFor(0.55f);
  // The two runs add up to 1.05 seconds, just past the flight time of 1.
  EXPECT_THAT(PositionOf(slow), IsNear(kEast));
  EXPECT_TRUE(slow.Has<InStack>());
}

// Rock has no stack at all and Flat has a stack with zero columns. In both cases the item stays in
// the world and the request is removed rather than left waiting.
TEST_F(StacksTest, ARequestIsDroppedWhenItsTargetHasNoColumn) {
  Open(Thing("Rock", kEast, Tagged("Items/Cash")) + "," + Thing("Flat", kEast, StackOf(5, 0)));
  Give(EntityOf("Rock"), kBoard, 1);
  Give(EntityOf("Flat"), kBoard, 1);
  EXPECT_THAT(Strays(), SizeIs(2));
  EXPECT_THAT(All<PickupAction>(), IsEmpty());
}

// Sent on while it rises, or while it falls under the column of its first stack.
TEST_F(StacksTest, AnItemThatIsSentOnInFlightLandsOnlyInItsNewStack) {
  Open(Thing("First", kEast, StackOf(5)) + "," + Thing("Second", -kEast, StackOf(5, 1, 0.05f)));
  const struct {
    bool tossed, falling, tossedOn;
  } cases[] = {{false, false, false}, {true, false, false}, {true, true, true}};
  for (const auto [tossed, falling, tossedOn] : cases) {
    SCOPED_TRACE(fmt::format("tossed {}, falling {}, tossed on {}", tossed, falling, tossedOn));
    const Entity item = Spawn(kBoard);
    // TweenMove is set on the returned request before a frame runs, so the flight starts with it.
    SendToStack(item, EntityOf("First")).TweenMove = tossed;
    RunFrames(2);
    if (falling) {
      // A falling item already has First as its parent but is not in the stack yet. The wait ends
      // in that short span, and the assertion after it checks that the item has not landed.
      ASSERT_TRUE(RunUntil([&] { return TransformOf(item).Parent() == &Object("First"); }));
    }
    ASSERT_FALSE(item.Has<InStack>());
    // The test takes the entry out by hand, so that First no longer lists an item that now belongs
    // to Second.
    EntityOf("First").Get<Stack>().StacksContent[0].clear();
    SendToStack(item, EntityOf("Second")).TweenMove = tossedOn;
    RunFor(1);
    EXPECT_EQ(TransformOf(item).Parent(), &Object("Second"));
    EXPECT_THAT(PositionOf(item), IsNear(-kEast, 0.3f));
    // The heading must be the normal one again, whatever the interrupted flight did to it.
    EXPECT_THAT(TransformOf(item).Forward(), IsNear(kForward));
  }
}

TEST_F(StacksTest, AnItemHasItsOwnSizeAfterLyingUnderSomethingThatWasPoppingIn) {
  Open(Thing("Growing", kEast, StackOf(5)) + "," + Thing("Pile", -kEast, StackOf(5)));
  Object("Growing").SetLocalScale(Vec3(0.1f));
  Give(EntityOf("Growing"), kBoard, 2);
  // The list is kept here because both boards leave Growing before their sizes are checked. One
  // goes by a plain flight and the other by a toss, as each must end at world scale 1 although the
  // first parent had a scale of 0.1.
  const std::vector<Entity> items = ItemsOf(EntityOf("Growing"));
  SendToStack(items[0], EntityOf("Pile"));
  SendToStack(items[1], EntityOf("Pile")).TweenMove = true;
  RunFor(0.5f);
  for (const Entity item : items) EXPECT_THAT(TransformOf(item).WorldScale(), IsNear(Vec3(1)));
}

TEST_F(StacksTest, LooseCashReachesTheWalletThroughFullHands) {
  // The prototype of the cash is written before the yard opens, with a pickup zone worth 7 that
  // removes the item when it is done.
  Write("yard/" + kCash._Id(), Zone("Coin", {}, Tagged("Items/Cash") + R"(, {"type": "_SimpleInteractionZone"},
    {"type": "_Pickup", "count": 7, "addToItem": true, "destroyOnComplete": true})"));
  Open("");
  Give(ThePlayer(), kBoard, 3);
  // Only the first of the three can be collected: the second lies at the same place but is marked
  // NotPickable, and the third is 10 units away. The wallet thus gets 7, and the three boards in
  // the hands stay as they were.
  const Entity loose = Spawn(kCash), guarded = Spawn(kCash), far = Spawn(kCash, kEast);
  guarded.Add<NotPickable>();
  RunFor(0.5f);
  EXPECT_EQ(Cash(), 7);
  EXPECT_EQ(CountIn(ThePlayer()), 3);
  EXPECT_FALSE(ObjectOf(loose).IsActive());
  EXPECT_TRUE(guarded.Has<Spawned>() && far.Has<Spawned>());
}

TEST_F(StacksTest, CarriedItemsSwayAndTheHandsHoldThem) {
  Open("");
  const Entity player = ThePlayer();
  player.Add<StackAnimation>(20.0f, -0.05f);
  Give(player, kBoard, 3);
  EXPECT_TRUE(ComponentOn<Animator>("Player").GetBool("InHand_b"));
  Steer({1, 0});
  RunFor(1);
  // The lean grows with the height in the stack: the bottom item does not move, while the third
  // trails by 0.4.
  EXPECT_THAT(TransformOf(ItemsOf(player)[0]).LocalPosition(), IsNear(Vec3(0)));
  EXPECT_THAT(TransformOf(ItemsOf(player)[2]).LocalPosition(), IsNear(Vec3(0, 2 * kItemHeight, -0.4f), 0.01f));
  // At twice the scale a local offset of 0.2 is still 0.4 in the world, so the visible lean stays
  // the same while the local one halves.
  TransformOf(player).SetLocalScale(Vec3(2));
  RunFor(1);
  EXPECT_THAT(TransformOf(ItemsOf(player)[2]).LocalPosition(), IsNear(Vec3(0, 2 * kItemHeight, -0.2f), 0.01f))
      << "the lean is in the carrier's own scale";

  // Clearing must return the items, use up the request and also reset the animator flag, or the
  // player would go on holding nothing.
  player.Add<ClearStack>();
  RunFrames();
  EXPECT_THAT(All<Spawned>(), IsEmpty());
  EXPECT_FALSE(player.Has<ClearStack>());
  EXPECT_FALSE(ComponentOn<Animator>("Player").GetBool("InHand_b"));
}

TEST_F(StacksTest, TheMarkerStandsOverAFullStackOnceItsTopHasLanded) {
  Open(Thing("Pile", kEast, StackOf(2) + R"(, {"type": "_SpawnMaxIndicator"})") + "," +
       Thing("Endless", kEast, StackOf(kNoLimit) + R"(, {"type": "_SpawnMaxIndicator"})"));
  const Entity pile = EntityOf("Pile");
  Give(pile, kBoard, 1);
  // One of two places is taken, so Pile gets no marker. Endless has no limit to reach and must not
  // get one at any point of the test.
  EXPECT_THAT((All<MaxIndicator, Spawned>()), IsEmpty());
  SendToStack(Spawn(kBoard), pile);
  // An item on its way already counts towards the limit, so the marker exists after two frames,
  // but its sign stays hidden until the item has landed.
  RunFrames(2);
  const Entity marker = All<ScreenNotificationArrowTarget>().at(0);
  EXPECT_FALSE(Object("Sign").IsActive());
  EXPECT_THAT(PositionOf(marker), IsNear(kEast)) << "the edge arrow points at it already";
  RunFor(0.3f);
  EXPECT_TRUE(Object("Sign").IsActive());
  // The second board rests at one item height, and the sign hangs 2 above that.
  EXPECT_THAT(PositionOf(marker), IsNear(kEast + kUp * (kItemHeight + 2)));
  EXPECT_THAT(Object("Sign").Forward(), IsNear(Object("Camera").Forward()));

  pile.Add<ClearStack>();
  RunFrames(2);
  EXPECT_FALSE(ObjectOf(marker).IsActive());
  // The marker that was just put away had an arrow target. The next one must come without it, even
  // if the same object is used again.
  pile.Get<SpawnMaxIndicator>().ignoreNotificationArrow = true;
  Give(pile, kBoard, 2);
  EXPECT_THAT((All<MaxIndicator, Spawned>()), SizeIs(1));
  EXPECT_THAT(All<ScreenNotificationArrowTarget>(), IsEmpty());
}

TEST_F(StacksTest, AStartPileIsFilledAtEachStartUntilSomeoneHasTakenFromIt) {
  // Pile sits inside Corner because its full path, Yard/Corner/Pile, is hashed into the key of its
  // saved flag.
  const std::string yard = R"({"name": "Corner", "children": [)" +
                           Zone("Pile", kEast, StackOf(9, 2) + "," + Admitting() + R"(,
    {"type": "_GenerateID"}, {"type": "_InitStackOnce", "itemTag": <Items/Cash>, "count": 5},
    {"type": "_PickupZone", "stackObject": ".", "pickupAll": true})") +
                           "]}";
  Open(yard);
  // Opening the yard twice still gives 5 items, split 3 and 2, and not 10.
  Open(yard);
  EXPECT_THAT(EntityOf("Pile").Get<Stack>().StacksContent, ElementsAre(SizeIs(3), SizeIs(2)));
  // Taking all 5 items brings 25 cash and sets the saved flag. From then on the pile starts empty,
  // while the cash stays.
  StandAt("Pile", 1);
  EXPECT_EQ(Cash(), 25);
  EXPECT_TRUE(Preferences::Get(fmt::format("Stack_{}", LegacyStringHash("Yard/Corner/Pile")), false));
  Open(yard);
  EXPECT_EQ(CountIn(EntityOf("Pile")), 0);
  EXPECT_EQ(Cash(), 25);
}

// The keys of saved flags are built from this hash. If it gave other numbers, existing flags would
// no longer be found and emptied piles would fill again, so the expected values must not be
// adapted to a changed function. The second text covers characters beyond ASCII and a negative
// result.
TEST(PersistentIdTest, TheHashNeverChanges) {
  EXPECT_EQ(LegacyStringHash("abc"), 1099313834);
  EXPECT_EQ(LegacyStringHash("Plage/Café/🌴"), -1043564744);
}

TEST_F(StacksTest, DestroyWaitsOutItsDelayAndTouchesOnlyWhatIsSpawned) {
  Open(Thing("Scenery", kEast, Tagged("Items/Cash")) + "," + Thing("Poolless", kEast, R"({"type": "_Spawned"})"));
  const Entity barrel = Spawn(KNPrototypes::Items__Bar_Barrel);
  const ObjectRef poolless = Object("Poolless");
  barrel.Get<ConsumableItemValue>().currentValue = 1;
  // The three entities differ in kind: the barrel came from a pool, Poolless is marked as spawned
  // but has no pool, and Scenery is not spawned. They end up put away, destroyed and untouched, in
  // that order.
  for (const Entity entity : {barrel, EntityOf("Scenery"), EntityOf("Poolless")}) entity.Add<Destroy>(0.21f);
  RunFor(0.2f);
  EXPECT_TRUE(ObjectOf(barrel).IsActive());
  RunFrames();
  EXPECT_FALSE(ObjectOf(barrel).IsActive() || barrel.Has<Destroy>());
  // The value that was lowered to 1 is back at 10, so the next user of the barrel does not get a
  // used one.
  EXPECT_EQ(barrel.Get<ConsumableItemValue>().currentValue, 10);
  EXPECT_FALSE(poolless);
  EXPECT_TRUE(Object("Scenery").IsActive());
}

TEST_F(StacksTest, AReusedCarrierStartsWithEmptyHandsAndAtRest) {
  const KNPrototype& carrier = KNPrototypes::Trash__Trash_1;
  Write("yard/" + carrier._Id(), Thing("Carrier", {}, StackOf(5) + R"(, {"type": "_Velocity"})"));
  Open("");
  const Entity first = Spawn(carrier);
  Give(first, kBoard, 2);
  first.Add<Destroy>();
  RunFrames(2);
  // The same entity must come back, or the checks below would say nothing about reuse. It returns
  // 10 units from its first place, and that jump must not show up as velocity.
  ASSERT_EQ(Spawn(carrier, kEast), first);
  RunFrames();
  EXPECT_EQ(CountIn(first), 0);
  EXPECT_EQ(first.Get<Velocity>().value, Vec3(0));
}

TEST_F(StacksTest, ACarrierThatListsAGoneItemIsReturnedAndHoldsUpNoOneAfterIt) {
  const KNPrototype& carrier = KNPrototypes::Trash__Trash_1;
  Write("yard/" + carrier._Id(), Thing("Carrier", {}, StackOf(5)));
  for (const bool cleared : {false, true}) {  // a buyer who leaves asks for both
    Open("");
    const Entity porter = Spawn(carrier);
    Give(porter, kBoard, 2);
    const Entity kept = ItemsOf(porter)[1];
    // The packed entity is copied while the item still exists, because the expected error names it
    // later.
    const PackedEntity gone = porter.Get<Stack>().StacksContent[0][0].StackObject;
    ObjectOf(ItemsOf(porter)[0]).Destroy();  // as a full pool, or the scene that it came from, does
    RunFrames();
    const Entity bystander = Spawn(kBoard, kEast);
    if (cleared) porter.Add<ClearStack>();
    porter.Add<Destroy>();
    // The bystander is marked after the porter, so a failure on the porter that stopped the whole
    // pass would leave it active.
    bystander.Add<Destroy>();
    RunFrames(3);
    for (const Entity entity : {porter, kept, bystander}) {
      EXPECT_FALSE(ObjectOf(entity).IsActive() || entity.Has<Spawned>()) << ObjectOf(entity).Name() << cleared;
    }
    EXPECT_FALSE(porter.Has<ClearStack>());
    // Only ClearStack reports the missing item, and just once. A plain Destroy passes over it
    // silently.
    EXPECT_EQ(TakeErrors(), cleared ? std::vector<std::string>{"runtime_error: Could not unpack " + gone.ToString()}
                                    : std::vector<std::string>{});
  }
}

TEST_F(StacksTest, ACarrierThatAFullPoolDestroysHandsItsItemsBackToTheirOwnPoolFirst) {
  const KNPrototype& carrier = KNPrototypes::Trash__Trash_1;
  Write("yard/" + carrier._Id(), Thing("Carrier", {}, StackOf(5)));
  KeepInPools(carrier, 1);
  Open("");
  const Entity kept = Spawn(carrier), surplus = Spawn(carrier);
  Give(surplus, kBoard, 2);
  const std::vector<Entity> boards = ItemsOf(surplus);
  const Handle<SceneObject> surplusObject = ObjectOf(surplus);
  // The order matters: kept goes first and takes the only place in the pool, so surplus finds it
  // full and is destroyed.
  kept.Add<Destroy>();
  RunFrames();
  surplus.Add<Destroy>();
  RunFrames();
  EXPECT_FALSE(ObjectOf(kept).IsActive());
  EXPECT_FALSE(surplusObject) << "its pool was full";
  for (const Entity board : boards) {
    ASSERT_TRUE(board.Has<SceneObjectRef>()) << "it went down with its carrier";
    EXPECT_FALSE(ObjectOf(board).IsActive() || board.Has<Spawned>());
  }
  // Spawning two boards must yield the same two entities in either order, which shows that they
  // really went back to their pool.
  EXPECT_THAT((std::vector{Spawn(kBoard), Spawn(kBoard)}), UnorderedElementsAreArray(boards));
}

}  // namespace
}  // namespace sandbar
