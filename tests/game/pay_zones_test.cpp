#include "game/features/interaction_zone/components.h"
#include "game/features/pay_zone/components.h"
#include "game/services/item_service.h"
#include "game/services/task_service.h"
#include "platform/audio/haptics.h"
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

TEST_F(PayZonesTest, AKeyThatNoDatabaseHoldsIsNamed) {
  Open("");
  AddObjects(PayZoneFor("Buildings/Jet Ski 1", {}));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Can't find tag Buildings/Jet Ski 1 in databases")));
}

}  // namespace
}  // namespace sandbar
