/*
 * Checks how items move into and out of stacks: pickup zones, drop zones, generators and spawn
 * requests. Small builders return JSON for zones and piles, and each test joins those pieces with
 * commas and opens a yard from them. It then hands out items, lets game time run while the player
 * stands somewhere, and compares the stacks, the order of the items and the recorded events. Open
 * has to come first, since it creates the entities that the tests look up by name and starts the
 * recording.
 */
#include "game/features/common/components.h"
#include "game/features/drop/components.h"
#include "game/features/generator/components.h"
#include "game/features/interaction_zone/components.h"
#include "game/features/pickup/components.h"
#include "game/features/spawn_objects/spawner.h"
#include "tests/game/yard_test.h"

namespace sandbar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const KNPrototype& kBoard = KNPrototypes::Items__Surfboard;
const KNPrototype& kCash = KNPrototypes::Items__Cash;
const KNPrototype& kTrash = KNPrototypes::Trash__Trash_1;
// Zones built here share this one spot, so a player standing in one stands in its neighbour as
// well.
const Vec3 kEast{10, 0, 0};

// The stack of nine is more than a test puts in, so a source never fills up. Its tag is the pile
// name that turns up in the recorded picks.
std::string Source(const std::string& name, bool takeAll) {
  return Zone(name, kEast,
              fmt::format(R"({}, {}, {}, {{"type": "_PickupZone", "stackObject": ".", "pickupAll": {},
    "pickupCooldown": 0.5}})",
                          Admitting(), StackOf(9), Tagged("Stack/Start Cash Stack"), takeAll));
}

// The fields are pasted in after a comma, so they must hold at least one JSON member. Without
// dropItemTags among them the zone accepts anything.
std::string Sink(const std::string& name, int capacity, const std::string& fields) {
  return Zone(name, kEast,
              fmt::format(R"({}, {}, {{"type": "_DropZone", "stackObject": ".", {}}})", Admitting(), StackOf(capacity),
                          fields));
}

// A generator, with a pile standing in its zone.
std::string Rack(const std::string& name, Vec3 position, int capacity) {
  // Gives two objects joined by a comma: the generator is found as name + " Generator", the pile
  // under the bare name.
  return Zone(name + " Generator", position,
              R"({"type": "_SimpleInteractionZone"}, {"type": "_Generator", "dropCooldown": 0.2})") +
         "," +
         Thing(name, position, StackOf(capacity) + R"(, {"type": "SphereCollider"},
           {"type": "_DropZone", "stackObject": ".", "dropItemTags": [<Items/Surfboard>]})",
               "", "Staff");
}

class SourcesAndSinksTest : public YardTest, public Tracked {
 public:
  void OnPicked(KNEvent, KNTag pile, KNTag item, int count) {
    heard.push_back(fmt::format("{} {} from {}", count, item._Name(), pile._Name()));
  }
  void OnDropped(KNEvent, KNTag item) { heard.push_back("dropped " + item._Name()); }

 protected:
  // Listening starts only once the yard is open, so whatever is moved during the opening is
  // missing from heard.
  void Open(const std::string& objects) {
    YardTest::Open(objects);
    The<IKNEventsService>().AddListener(KNEvents::Game__Pick_Stack_Item, this, &SourcesAndSinksTest::OnPicked);
    The<IKNEventsService>().AddListener(KNEvents::Game__Item_Dropped, this, &SourcesAndSinksTest::OnDropped);
  }

  // Picks and drops share one list, in the order they were reported.
  std::vector<std::string> heard;
};

// Two boards within 0.7 s at a cooldown of 0.5 s means the first comes without a wait. The further
// 3 s would be enough for all five, so it is the full hands that stop it at three.
TEST_F(SourcesAndSinksTest, ATakeOneZoneGivesItsTopItemAfterEachCooldownUntilTheHandsAreFull) {
  Open(Source("Pile", false));
  Give(EntityOf("Pile"), kBoard, 5);
  const std::vector<Entity> boards = ItemsOf(EntityOf("Pile"));
  StandAt("Pile", 0.7f);
  EXPECT_THAT(ItemsOf(ThePlayer()), ElementsAre(boards[4], boards[3]));
  RunFor(3);
  EXPECT_EQ(CountIn(ThePlayer()), 3);
  EXPECT_THAT(ItemsOf(EntityOf("Pile")), ElementsAre(boards[0], boards[1]));
  EXPECT_EQ(heard, std::vector<std::string>(3, "1 Items/Surfboard from Stack/Start Cash Stack"));
}

// One board in hand leaves room for two, though eight lie within reach. Which pile gives them is
// left open, so only the sum is checked: 8 - 2 = 6.
TEST_F(SourcesAndSinksTest, TakeAllZonesHandOverOnlyWhatFitsAlsoBetweenThem) {
  Open(Source("Pile", true) + "," + Source("Neighbour", true));
  Give(ThePlayer(), kBoard, 1);
  Give(EntityOf("Pile"), kBoard, 4);
  Give(EntityOf("Neighbour"), kBoard, 4);
  StandAt("Pile", 2);
  EXPECT_EQ(CountIn(ThePlayer()), 3);
  EXPECT_EQ(CountIn(EntityOf("Pile")) + CountIn(EntityOf("Neighbour")), 6);
  EXPECT_THAT(heard, SizeIs(2));
  EXPECT_THAT(Strays(), IsEmpty());
}

// The hands still have room, so the boards stay behind because of the trash and not for lack of
// space. The four cash items add up to 20 without entering the player's stack, whose count stays
// at 1.
TEST_F(SourcesAndSinksTest, WhoeverCarriesTrashTakesOnlyCash) {
  Open(Source("One", false) + "," + Source("All", true));
  Give(ThePlayer(), kTrash, 1);
  for (const char* pile : {"One", "All"}) {
    Give(EntityOf(pile), kBoard, 1);
    Give(EntityOf(pile), kCash, 2);
  }
  StandAt("One", 3);
  EXPECT_EQ(Cash(), 20);
  EXPECT_EQ(CountIn(ThePlayer()), 1);
  EXPECT_EQ(CountIn(EntityOf("One")) + CountIn(EntityOf("All")), 2);
}

// The board lies under both pieces of trash, so taking from the top would bring up the wrong kind
// first.
TEST_F(SourcesAndSinksTest, WhoeverWantsOneKindDigsItOut) {
  Open(Source("Pile", false));
  Give(EntityOf("Pile"), kBoard, 1);
  Give(EntityOf("Pile"), kTrash, 2);
  const Entity board = ItemsOf(EntityOf("Pile"))[0];
  ThePlayer().Add<TakeCertainItem>(KNTags::Items__Surfboard);
  StandAt("Pile", 2);
  EXPECT_THAT(ItemsOf(ThePlayer()), ElementsAre(board));
  EXPECT_THAT(PositionOf(ItemsOf(EntityOf("Pile"))[0]), IsNear(kEast)) << "the rest sinks into the gap";
}

// The trash on top is refused, so the topmost board, held[1], goes from beneath it. The counter is
// then full and held[0] stays. The trash moves down from the third place to the second, one item
// height up.
TEST_F(SourcesAndSinksTest, ADropZoneTakesWhatItAcceptsUntilItIsFull) {
  Open(Sink("Counter", 1, R"("dropItemTags": [<Items/Surfboard>])"));
  Give(ThePlayer(), kBoard, 2);
  Give(ThePlayer(), kTrash, 1);
  const std::vector<Entity> held = ItemsOf(ThePlayer());
  StandAt("Counter", 1);
  EXPECT_THAT(ItemsOf(EntityOf("Counter")), ElementsAre(held[1]));
  EXPECT_THAT(ItemsOf(ThePlayer()), ElementsAre(held[0], held[2]));
  EXPECT_FLOAT_EQ(TransformOf(held[2]).LocalPosition().y, kItemHeight);
  EXPECT_THAT(heard, ElementsAre("dropped Items/Surfboard"));
}

// Items are destroyed on arrival, so a capacity of one never fills and both go in. At 0.4 s the
// 0.5 s cooldown still holds back the second.
TEST_F(SourcesAndSinksTest, ABinTakesAnythingFromTheTopOneAtATime) {
  Open(Sink("Bin", 1, R"("destroyOnComplete": true, "dropCooldown": 0.5)"));
  Give(ThePlayer(), kBoard, 1);
  Give(ThePlayer(), kTrash, 1);
  StandAt("Bin", 0.4f);
  EXPECT_THAT(heard, ElementsAre("dropped Items/Trash"));
  RunFor(0.6f);
  EXPECT_THAT(heard, SizeIs(2));
  EXPECT_THAT(All<Spawned>(), IsEmpty());
}

TEST_F(SourcesAndSinksTest, AGeneratorFillsThePileInItsZoneAndPassesOverTheDead) {
  Open(Rack("Rack", kEast, 6));
  EXPECT_EQ(CountIn(EntityOf("Rack")), 3);
  // The pile is struck from the zone's list and a reference to no living entity put in its place.
  // Filling must go on regardless, and end at six although 3 s at 0.2 s each would allow fifteen.
  auto& members = EntityOf("Rack Generator").Get<CanInteract>().InteractingPackedEntity;
  members.Clear();
  members.Add({0, 0});
  RunFor(3);
  EXPECT_EQ(CountIn(EntityOf("Rack")), 6);
  EXPECT_THAT(Strays(), IsEmpty());
}

TEST_F(SourcesAndSinksTest, ALongGeneratorFillsOneProductAtATimeWhileThereIsRoom) {
  Open(Thing("Press", kEast, StackOf(1) + R"(,
    {"type": "_LongGenerator", "productTag": <Items/Bar Barrel>, "spawnPoint": ".", "generateTime": 2},
    {"type": "_TimerIndicator", "timerObject": "Ring", "timerGraphic": "Ring", "timerFillImage": "Ring"})",
             R"({"name": "Ring", "components": [{"type": "RectTransform"}, {"type": "Image"}]})"));
  // The barrel is looked up while it is still being filled, because HasItem is gone once it is
  // complete.
  const Entity press = EntityOf("Press"), barrel = Linked(press, press.Get<HasItem>().item);
  // Halfway through the 2 s the barrel holds 5 of its 10 and the ring is half full.
  ASSERT_TRUE(RunUntil([&] { return press.Get<LongGenerator>().generateTimer >= 1; }));
  EXPECT_NEAR(barrel.Get<ConsumableItemValue>().currentValue, 5, 0.1f);
  EXPECT_NEAR(ComponentOn<Image>("Ring").fillAmount, 0.5f, 0.01f);
  RunFor(5);
  EXPECT_THAT(ItemsOf(press), ElementsAre(barrel));
  EXPECT_EQ(barrel.Get<ConsumableItemValue>().currentValue, 10);
  EXPECT_FALSE(press.Has<HasItem>() || Object("Ring").IsActive());

  // The finished barrel is cleared away so that there is room again, and being hidden is all that
  // keeps the press idle. Once shown, its timer reads about 1 after 1 s, so the hidden time was
  // not counted.
  Object("Press").SetActive(false);
  press.Add<ClearStack>();
  RunFor(1);
  EXPECT_THAT(All<Spawned>(), IsEmpty()) << "a hidden one makes nothing";
  Object("Press").SetActive(true);
  RunFor(1);
  EXPECT_NEAR(press.Get<LongGenerator>().generateTimer, 1, 0.05f);
}

// Ten are asked for where three fit, and the rock has no stack at all. The surplus must not be
// left lying about as strays.
TEST_F(SourcesAndSinksTest, SpawnRequestsEndWhenTheirStackIsFull) {
  Open(Thing("Tips", kEast, StackOf(3)) + "," + Thing("Rock", kEast, Tagged("Items/Cash")));
  RequestSeries(kCash, 5, Object("Ground"), EntityOf("Tips"));
  RequestSeries(kCash, 5, Object("Ground"), EntityOf("Tips"));
  RequestSeries(kCash, 5, Object("Ground"), EntityOf("Rock"));
  RunFor(0.1f);
  EXPECT_EQ(CountIn(EntityOf("Tips")), 2);
  RunFor(1);
  EXPECT_EQ(CountIn(EntityOf("Tips")), 3);
  EXPECT_THAT(Strays(), IsEmpty());
}

TEST_F(SourcesAndSinksTest, TwoSourcesNeverSendMoreThanAPileHolds) {
  // The chute's stack is the rack itself, so the player's boards and the generator's compete for
  // the same room.
  Open(Rack("Rack", kEast, 1) + "," +
       Zone("Chute", kEast, Admitting() + R"(, {"type": "_DropZone", "stackObject": "/Rack"})"));
  Give(ThePlayer(), kBoard, 3);
  StandAt("Chute", 0.5f);
  // The drop zone finds the room first, and the generator runs again before the pile lists that item.
  EntityOf("Rack Generator").Add<DropCooldownTimer>();
  // The pile was full at one, so this opens exactly one place. The player's board takes it, 3 - 1
  // = 2, and a generator that overlooked the board on its way would send one too many.
  EntityOf("Rack").Get<Stack>().maxObjStackCount = 2;
  RunFor(0.5f);
  EXPECT_EQ(CountIn(ThePlayer()), 2);
  EXPECT_EQ(CountIn(EntityOf("Rack")), 2);
  EXPECT_THAT(Strays(), IsEmpty());
}

// The spawn series ends at its own count of seven and the counter when the hands are empty. Only
// the rack goes on growing.
TEST_F(SourcesAndSinksTest, AStackWithoutALimitTakesFromEverySource) {
  Open(Rack("Rack", -kEast, kNoLimit) + "," + Sink("Counter", kNoLimit, R"("dropCooldown": 0)") + "," +
       Thing("Tips", {}, StackOf(kNoLimit)));
  RequestSeries(kCash, 7, Object("Ground"), EntityOf("Tips"));
  Give(ThePlayer(), kBoard, 3);
  StandAt("Counter", 2);
  EXPECT_EQ(CountIn(EntityOf("Tips")), 7);
  EXPECT_EQ(CountIn(EntityOf("Counter")), 3);
  EXPECT_GT(CountIn(EntityOf("Rack")), 10);
}

// Ground is an object in the yard, so the path itself resolves. What is missing is its entity, and
// the message has to say whose.
TEST_F(SourcesAndSinksTest, AZoneWhosePileHasNoEntityNamesIt) {
  Open(Zone("Zone", kEast, Admitting() + R"(, {"type": "_PickupZone", "stackObject": "/Ground"})"));
  StandAt("Zone", 0.1f);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Failed to get entity from Ground")));
}

}  // namespace
}  // namespace sandbar
