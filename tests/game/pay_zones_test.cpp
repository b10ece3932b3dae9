#include <array>
#include <optional>
#include <span>

#include "game/features/interaction_zone/components.h"
#include "game/features/pay_zone/components.h"
#include "game/features/player/components.h"
#include "game/services/item_service.h"
#include "game/services/save_service.h"
#include "game/services/task_service.h"
#include "platform/audio/haptics.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/scene/layers.h"
#include "tests/game/resort_test.h"
#include "tests/game/yard_test.h"

namespace sandbar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const KNTag& kBar = KNTags::Buildings__Bar;
const KNTag& kBoat = KNTags::Buildings__Boat;

std::string PayZoneFor(const std::string& key, Vec3 position, const std::string& fields = "") {
  return Zone(key.substr(key.find('/') + 1) + " Zone", position,
              Admitting(0.3f) + R"(, {"type": "_Init"},
    {"type": "_PayZone", "dropCooldown": 0.4, "knTag": <)" +
                  key + ">" + fields + R"(},
    {"type": "_PayZoneGraphic", "graphicTransform": "Plate", "cashCounter": "Plate/Price", "cashIcon": "Plate/Icon",
     "animTime": 0.1, "targetScale": 1.3}, {"type": "_PayZoneLockBubble", "bubble": "Bubble"})",
              R"({"name": "Bubble"}, {"name": "Plate", "children": [
    {"name": "Icon"}, {"name": "Price", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
}

const std::string kYard =
    PayZoneFor("Buildings/Bar", {10, 0, 0}) + "," + PayZoneFor("Buildings/Boat", {20, 0, 0}) + "," +
    PayZoneFor("Workers/Porter", {30, 0, 0},
               R"(, "lockedByPayZones": [<Buildings/Bar>], "lockedByTask": 1, "showWhenLocked": true)") +
    "," + Thing("Bar", {10, 0, 5}, R"({"type": "_Building", "knTag": <Buildings/Bar>}, {"type": "_Init"},
      {"type": "_ObjectsEnabling", "objectsToEnable": ["/Stools", "/Boat Zone"], "objectsToDisable": ["/Weeds"]})") +
    R"(, {"name": "Stools"}, {"name": "Weeds"})";

// The first solid, but its own and the sand that it stands on, that the body would stand in at `feet`.
std::optional<std::string> SolidAt(const CharacterController& body, Vec3 feet) {
  const SceneObject& own = body.Object();
  const float scale = own.WorldScale().x, radius = body.radius * scale;
  const Vec3 middle = feet + body.center * scale + Vec3(0, 0.01f, 0),
             reach(0, std::max(0.0f, body.height * scale / 2 - radius), 0);
  std::array<Handle<Collider>, 16> hits;
  const int count = Physics::OverlapCapsule(middle - reach, middle + reach, radius, hits, Layers::Meeting(own.Layer()));
  for (const Handle<Collider>& hit : std::span(hits).first(count)) {
    if (hit && !hit->isTrigger && &hit->Object() != &own) return hit->Object().PathFrom();
  }
  return std::nullopt;
}

class PayZonesTest : public YardTest, public Tracked {
 public:
  void OnWalletChanged(KNTag, int amount) { drops.push_back(amount); }
  void OnHaptic(HapticPreset preset) { haptics.push_back(preset); }

 protected:
  PayZonesTest() {
    const std::string rent = R"({"type": "RentTask", "targetValue": 1, "targetIssueZoneTag": <Buildings/Bar>})";
    WriteTasks({rent + "," + rent});
  }

  void OpenWith(int cash) {
    Open(kYard);
    The<ItemService>().Add(KNTags::Items__Cash, cash);
    The<ItemService>().OnItemUpdate.Add(this, &PayZonesTest::OnWalletChanged);
    Haptics::Played().Add(this, &PayZonesTest::OnHaptic);
  }
  static BuildingsService& Buildings() { return The<BuildingsService>(); }
  static bool IsActive(const std::string& name) { return Object(name).IsActive(); }

  std::vector<int> drops;
  std::vector<HapticPreset> haptics;
};

TEST_F(PayZonesTest, GrowingDropsBuyTheBuildingWhichPopsIn) {
  OpenWith(500);
  EXPECT_FALSE(IsActive("Bar") || IsActive("Stools") || IsActive("Boat Zone"));
  EXPECT_TRUE(IsActive("Weeds"));
  PutPlayerAt(PayZoneOf(kBar));
  ASSERT_TRUE(RunUntil([] { return IsActive("Bar"); }));
  EXPECT_THAT(drops, ElementsAre(5, 5, 5, 25, 25, 25, 10));
  EXPECT_LT(Object("Bar").LocalScale().x, 0.5f);
  EXPECT_TRUE(IsActive("Stools") && IsActive("Boat Zone"));
  EXPECT_FALSE(IsActive("Weeds") || IsActive("Bar Zone"));

  RunFor(1);
  EXPECT_EQ(Cash(), 400);
  EXPECT_EQ(Object("Bar").LocalScale(), Vec3(1));
  EXPECT_THAT(All<Spawned>(), IsEmpty());
  EXPECT_THAT(All<CanInteract>(), IsEmpty());
  EXPECT_EQ(std::ranges::count(haptics, HapticPreset::LightImpact), 1);
}

TEST_F(PayZonesTest, EveryDropIsFeltWhenItLandsWhateverItsFlightTime) {
  OpenWith(0);
  StandAt("Bar Zone", 0.5f);
  for (const float seconds : {0.0f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.5f, 0.6f}) {
    PayZoneOf(kBar).Get<PayZone>().dropCooldown = seconds;
    haptics.clear();
    The<ItemService>().Add(KNTags::Items__Cash, 1);
    RunFor(1);
    EXPECT_THAT(haptics, ElementsAre(HapticPreset::Selection)) << seconds;
    EXPECT_THAT(All<Spawned>(), IsEmpty()) << seconds;
  }
}

TEST_F(PayZonesTest, EachVisitBeginsSmallAndNeverOverdrawsTheWallet) {
  OpenWith(47);
  PutPlayerAt(PayZoneOf(kBar));
  ASSERT_TRUE(RunUntil([this] { return drops.size() == 4; }));
  StandAt("Ground", 0.5f);
  StandAt("Bar Zone", 3);
  EXPECT_THAT(drops, ElementsAre(5, 5, 5, 25, 5, 2));
  EXPECT_EQ(Buildings().GetCostCount(kBar, KNTags::Items__Cash), 53);
}

TEST_F(PayZonesTest, ACoveredPriceLineIsPassedOver) {
  OpenWith(500);
  Buildings().Pay(kBar, KNTags::Items__Cash, 100);
  The<ItemService>().Add(KNTags::Items__Sea_Item, 9);
  StandAt("Boat Zone", 3);
  EXPECT_TRUE(Buildings().IsUnlock(kBoat));
  EXPECT_EQ(Cash(), 450);
  EXPECT_EQ(The<ItemService>().Get(KNTags::Items__Sea_Item), 6);
}

TEST_F(PayZonesTest, ALockedZoneExplainsItselfAndOpensOnlyWithItsPurchasesAndItsTask) {
  OpenWith(500);
  EXPECT_FALSE(IsActive("Porter Zone/Bubble"));
  StandAt("Porter Zone", 1);
  EXPECT_TRUE(IsActive("Porter Zone/Plate") && IsActive("Porter Zone/Bubble"));
  EXPECT_FALSE(IsActive("Porter Zone/Plate/Price") || IsActive("Porter Zone/Plate/Icon"));
  PayZoneOf(KNTags::Workers__Porter).Get<PayZone>().showWhenLocked = false;
  Buildings().Pay(kBar, KNTags::Items__Cash, 100);
  RunFor(1);
  EXPECT_FALSE(IsActive("Porter Zone/Plate"));
  EXPECT_THAT(drops, IsEmpty());

  Broadcast(KNEvents::Game__Rent_Completed, kBar);
  RunFrames();
  EXPECT_TRUE(IsActive("Porter Zone/Plate") && IsActive("Porter Zone/Plate/Price"));
  EXPECT_FALSE(IsActive("Porter Zone/Bubble"));
  RunFor(2);
  EXPECT_TRUE(The<WorkersService>().IsUnlock(KNTags::Workers__Porter));
}

TEST_F(PayZonesTest, ThePlateSwellsUnderThePlayerAndShrinksBehind) {
  OpenWith(0);
  StandAt("Bar Zone", 1);
  EXPECT_THAT(Object("Bar Zone/Plate").LocalScale(), IsNear(Vec3(1.3f)));
  StandAt("Ground", 0.3f);
  EXPECT_THAT(Object("Bar Zone/Plate").LocalScale(), IsNear(Vec3(1)));
}

TEST_F(PayZonesTest, APriceThatIsCoveredIsBookedWithoutThePlayer) {
  OpenWith(0);
  Buildings().GetData(kBar)->cost[0].count = 0;
  RunFrames();
  EXPECT_TRUE(IsActive("Bar"));
  EXPECT_THAT(drops, IsEmpty());
}

TEST_F(PayZonesTest, TheNextStartShowsWhatWasBoughtAndNoZoneThatWasPaid) {
  OpenWith(0);
  Buildings().SetUnlock(kBar, true);
  Open(kYard);
  EXPECT_TRUE(IsActive("Bar") && IsActive("Stools") && IsActive("Boat Zone"));
  EXPECT_FALSE(IsActive("Bar Zone") || IsActive("Weeds"));

  Buildings().SetUnlock(kBoat, true);
  The<WorkersService>().SetUnlock(KNTags::Workers__Porter, true);
  Open(kYard);
  EXPECT_FALSE(IsActive("Boat Zone")) << "although the bar enables it";
  EXPECT_FALSE(IsActive("Porter Zone")) << "although its task has not been reached";
}

// Walls round a building 3 units square that appears round the player on its zone, which lies in its middle.
struct WalledIn {
  std::string name;
  std::vector<std::pair<Vec2, Vec2>> walls;  // their centres and sizes on the sand
  bool behind;                               // whether the one way out left is behind the building
};

void PrintTo(const WalledIn& walled, std::ostream* out) { *out << walled.name; }

class WalledInTest : public PayZonesTest, public testing::WithParamInterface<WalledIn> {};

// Where the way out toward the camera is walled in, whoever stands on the zone is set out round the building the
// nearest way, never in a wall or beyond it.
TEST_P(WalledInTest, TheBuildingSetsThePlayerOutRoundIt) {
  std::string objects = PayZoneFor("Buildings/Bar", {10, 0, 0}) + "," +
                        Thing("Bar", {10, 0, 0}, R"({"type": "_Building", "knTag": <Buildings/Bar>}, {"type": "_Init"},
        {"type": "_ObjectsEnabling", "objectsToEnable": ["/Bar Solids"]})") +
                        R"(, {"name": "Bar Solids", "position": [10, 0, 0], "active": false,
        "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [3, 2, 3]}]})";
  for (const auto& [center, size] : GetParam().walls) {
    objects += fmt::format(R"(, {{"name": "Wall", "position": [{}, 0, {}],
      "components": [{{"type": "BoxCollider", "center": [0, 1, 0], "size": [{}, 2, {}]}}]}})",
                           center.x, center.y, size.x, size.y);
  }
  Open(objects);
  The<ItemService>().Add(KNTags::Items__Cash, 500);
  Vec3 set(0);
  Buildings().OnBuildingPay.Add(this, [&](KNTag) { set = PositionOf(ThePlayer()); });
  const Vec3 stood = PositionOf(PayZoneOf(kBar));
  PutPlayerAt(stood);
  ASSERT_TRUE(RunUntil([] { return IsActive("Bar"); }));
  EXPECT_EQ(SolidAt(*ThePlayer().Get<CharacterControllerRef>().instance, set), std::nullopt);
  EXPECT_LT(glm::distance(set, stood), 2.5f);
  EXPECT_EQ(set.z > stood.z + 1.5f, GetParam().behind) << set.x << ", " << set.z;
}

const std::pair<Vec2, Vec2> kInFront{{10, -3.6f}, {8, 4}};
INSTANTIATE_TEST_SUITE_P(
    PayZones, WalledInTest,
    testing::Values(WalledIn{"InFront", {kInFront}, false},
                    WalledIn{"InFrontAndBeside", {kInFront, {{7.5f, 0}, {2, 3.2f}}, {{12.5f, 0}, {2, 3.2f}}}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(PayZonesTest, AKeyThatNoDatabaseHoldsIsNamed) {
  Open("");
  AddObjects(PayZoneFor("Buildings/Jet Ski 1", {}));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Can't find tag Buildings/Jet Ski 1 in databases")));
}

}  // namespace
}  // namespace sandbar

namespace sandbar {
namespace {

// A rectangle on the sand that a bought building takes up, seen from above.
struct Taken {
  std::string what;
  Vec2 min, max;

  float DistanceFrom(Vec2 p) const {
    const Vec2 outside = glm::max(Vec2(0), glm::max(min - p, p - max));
    return glm::length(outside);
  }
  bool Holds(Vec2 p) const { return DistanceFrom(p) == 0; }
  // Whether the straight way between two places passes over it.
  bool Crosses(Vec2 from, Vec2 to) const {
    for (float t = 0; t <= 1; t += 0.01f) {
      if (Holds(from + (to - from) * t)) return true;
    }
    return false;
  }
};

class BoughtRoundThePlayerTest : public ResortTest, public Tracked {
 protected:
  // Where the player is set as the building appears, before anything walks it on.
  void NoteWhereThePlayerIsSet() {
    The<BuildingsService>().OnBuildingPay.Add(this, [this](KNTag) { set = PositionOf(ThePlayer()); });
  }
  // What is wrong with the player standing at `feet` once everything bought has popped in: a solid that it stands in,
  // a building that it stands on, or being off the sand or off the level; nothing when it stands clear.
  static std::optional<std::string> TroubleAt(Vec3 feet, const Taken& sand) {
    if (const std::optional<std::string> solid = SolidAt(*ThePlayer().Get<CharacterControllerRef>().instance, feet))
      return "inside " + *solid;
    const float radius = Radius();
    const Vec2 flat(feet.x, feet.z);
    for (const Entity building : All<Building>()) {
      if (!ObjectOf(building).IsActiveInHierarchy()) continue;
      for (const Taken& taken : TakenBy(building.Get<Building>().knTag)) {
        if (taken.DistanceFrom(flat) < radius - 0.01f) return "on " + taken.what;
      }
    }
    if (!sand.Holds(flat)) return std::string("off the sand");
    std::array<RaycastHit, 16> down;
    const int met = Physics::RaycastAll(Vec3(feet.x, 10, feet.z), -kUp, 20, down);
    const bool grounded = std::any_of(down.begin(), down.begin() + met, [](const RaycastHit& hit) {
      return hit.collider && hit.collider->Object().Name() == "Ground" && std::abs(hit.point.y) < 0.01f;
    });
    if (!grounded) return std::string("off the level");
    return std::nullopt;
  }
  // The sand that the edges of the level's ground enclose round the player, who stands on it.
  static Taken Beach() {
    const SceneObject& ground = Object("Ground");
    const Vec3 home = PositionOf(ThePlayer());
    Taken beach{"the beach", Vec2(-1e6f), Vec2(1e6f)};
    ground.ForEachComponent<BoxCollider>([&](const BoxCollider& box) {
      if (box.isTrigger || box.center.y < 0) return;  // the sand itself
      const Vec3 a = ground.TransformPoint(box.center - box.size / 2.0f);
      const Vec3 b = ground.TransformPoint(box.center + box.size / 2.0f);
      const Vec2 low(std::min(a.x, b.x), std::min(a.z, b.z)), high(std::max(a.x, b.x), std::max(a.z, b.z));
      for (int axis = 0; axis < 2; ++axis) {
        const int across = 1 - axis;
        const float at = axis == 0 ? home.x : home.z, beside = across == 0 ? home.x : home.z;
        if (beside < low[across] || beside > high[across]) continue;
        if (high[axis] <= at) beach.min[axis] = std::max(beach.min[axis], high[axis]);
        if (low[axis] >= at) beach.max[axis] = std::min(beach.max[axis], low[axis]);
      }
    });
    return beach;
  }
  Vec3 set{0};

  // What the building draws above the sand, and its solids, once it has popped in.
  static std::vector<Taken> TakenBy(KNTag key) {
    std::vector<Taken> taken;
    const auto visit = [&](SceneObject& top, const auto& each) {
      top.ForEachInHierarchy(false, [&](SceneObject& object) { object.ForEachComponent<MeshRenderer>(each); });
    };
    visit(ObjectOf(BuildingOf(key)), [&](MeshRenderer& mesh) {
      const Bounds b = mesh.WorldBounds();
      if (b.center.y + b.size.y / 2 < 0.1f) return;  // painted on the sand
      taken.push_back({mesh.Object().PathFrom(),
                       {b.center.x - b.size.x / 2, b.center.z - b.size.z / 2},
                       {b.center.x + b.size.x / 2, b.center.z + b.size.z / 2}});
    });
    const std::string name = key._Name().substr(key._Name().find('/') + 1);
    if (SceneObject* solids = Scenes::Active()->Find(name + " Solids")) {
      solids->ForEachInHierarchy(false, [&](SceneObject& object) {
        object.ForEachComponent<BoxCollider>([&](const BoxCollider& box) {
          const Vec3 low = object.TransformPoint(box.center - box.size / 2.0f);
          const Vec3 high = object.TransformPoint(box.center + box.size / 2.0f);
          taken.push_back({object.PathFrom(),
                           {std::min(low.x, high.x), std::min(low.z, high.z)},
                           {std::max(low.x, high.x), std::max(low.z, high.z)}});
        });
      });
    }
    return taken;
  }
  static float Radius() {
    const CharacterController& body = *ThePlayer().Get<CharacterControllerRef>().instance;
    return body.radius * body.Object().WorldScale().x;
  }
  static Vec2 Feet() { return {PositionOf(ThePlayer()).x, PositionOf(ThePlayer()).z}; }
};

// Seen from the camera, the player stands in front of the building: on the side of the pay zone, and on the camera's
// side of what stands on the pay zone itself.
TEST_F(BoughtRoundThePlayerTest, TheBuildingAppearsBehindWhoeverStandsOnItsPayZone) {
  std::vector<KNTag> keys;
  Start();
  for (const Entity zone : All<PayZone>()) keys.push_back(zone.Get<PayZone>().knTag);
  std::erase(keys, KNTags::Buildings__Boat);  // it would sail away
  const std::vector<KNTag> purchases = keys;
  std::erase_if(keys, [](KNTag key) { return !The<BuildingsService>().HasElement(key); });
  // Where the player stands while paying, from the middle of the zone to the edges of its trigger, and a few
  // centimetres nearer and farther.
  std::vector<Vec2> places;
  for (const Vec2& place :
       {Vec2(0, 0), Vec2(0, -0.9f), Vec2(0, -1.9f), Vec2(0, 0.9f), Vec2(0, 1.3f), Vec2(0.9f, 0), Vec2(-0.9f, 0),
        Vec2(0.9f, 1.2f), Vec2(-0.9f, 1.2f), Vec2(0.9f, -0.9f), Vec2(-0.9f, -0.9f)}) {
    for (const float nearer : {0.0f, -0.04f, 0.04f}) places.push_back(place + Vec2(0, nearer));
  }
  const Taken sand = Beach();
  int failed = 0, tried = 0, moved = 0;
  for (const KNTag key : keys) {
    std::vector<KNTag> others = purchases;
    std::erase(others, key);
    SaveService().RemoveAll();
    Start({.bought = others, .task = kTasksDone, .cash = 100000});
    NoteWhereThePlayerIsSet();
    const Vec3 zone = PositionOf(PayZoneOf(key));
    const Vec2 front(zone.x, zone.z);
    for (const Vec2& place : places) {
      PutPlayerAt(Vec3(front.x + place.x, 0, front.y + place.y));
      RunFrames();  // from where it cannot stand, as against the beach's edge, it steps out as it would in play
      const Vec2 start = Feet();
      moved += glm::distance(start, front + place) > 0.01f;
      set = Vec3(1e6f);  // off the level until the purchase sets it
      if (&place == &places[0]) {
        ASSERT_TRUE(RunUntil([&] { return The<BuildingsService>().IsUnlock(key); }, 30)) << key._Name();
      } else {  // it appears once more, as it does for a second price line
        The<BuildingsService>().Pay(key, KNTags::Items__Cash, 0);
      }
      RunFor(0.5f);
      const Vec2 feet = Feet();
      bool clear = true;
      for (const Taken& taken : TakenBy(key)) {
        // What it stood in is now behind it; it may stand beside the rest.
        const bool stoodIn = taken.DistanceFrom(start) < Radius();
        const bool behind = !stoodIn || (taken.Holds(front) ? feet.y < taken.min.y : !taken.Crosses(feet, front));
        if (taken.DistanceFrom(feet) < Radius() - 0.01f || !behind) {
          ADD_FAILURE() << key._Name() << " bought with the player at " << place.x << ", " << place.y
                        << " from its zone: the player stands at " << feet.x - front.x << ", " << feet.y - front.y
                        << ", in or beyond " << taken.what;
          clear = false;
          break;
        }
      }
      if (const std::optional<std::string> trouble = TroubleAt(set, sand); trouble && clear) {
        ADD_FAILURE() << key._Name() << " bought with the player at " << place.x << ", " << place.y
                      << " from its zone: the player is set at " << set.x - front.x << ", " << set.z - front.y << ", "
                      << *trouble;
        clear = false;
      }
      EXPECT_LT(glm::distance(feet, start), 3.5f) << key._Name();
      failed += !clear;
      ++tried;
      // The next appearance finds the building gone, as it was before it was bought.
      ObjectOf(BuildingOf(key)).SetActive(false);
      const std::string name = key._Name().substr(key._Name().find('/') + 1);
      if (SceneObject* solids = Scenes::Active()->Find(name + " Solids")) solids->SetActive(false);
      RunFrames();
    }
  }
  EXPECT_EQ(failed, 0) << "of " << tried << ", of which the player stepped out of " << moved;
}

}  // namespace
}  // namespace sandbar
