/*
 * Tests how zones admit, time and release whoever stands in them, in small scenes built from JSON
 * text. Each test opens a scene, moves the player with `StandAt` and `Steer`, and lets time pass
 * before it reads the result. An occupied zone's entity has `CanInteract`, which lists its
 * members, while an `InteractionZoneTimer` stands for a wait still running.
 */
#include "game/features/common/components.h"
#include "game/features/interaction_zone/occupancy.h"
#include "tests/game/yard_test.h"

namespace sandbar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Vec3 kEast{10, 0, 0};
const std::string kSimple = R"({"type": "_SimpleInteractionZone"})";

// Stands where most zones here are put, so it is inside them without walking. `more` goes straight
// after the collider in the component list, so it must begin with a comma.
std::string Visitor(const std::string& name, const std::string& more = "") {
  return Thing(name, kEast, R"({"type": "SphereCollider"})" + more, "", "Staff");
}

class ZonesTest : public YardTest, public Tracked {
 public:
  void OnSent(KNEvent) { ++sent; }

 protected:
  static bool IsOccupied(const std::string& zone = "Zone") { return EntityOf(zone).Has<CanInteract>(); }
  static std::vector<Entity> Pending() { return All<InteractionZoneTimer>(); }

  int sent = 0;
};

TEST_F(ZonesTest, TheWaitFillsTheRingAndBeginsAnewAfterEachStep) {
  Open(Zone("Zone", kEast, Admitting(1, false) + R"(,
    {"type": "_TimerIndicator", "timerObject": "Ring", "timerGraphic": "Ring", "timerFillImage": "Ring"})",
            R"({"name": "Ring", "components": [{"type": "RectTransform"}, {"type": "Image"}]})"));
  EXPECT_FALSE(Object("Ring").IsActive());
  StandAt("Zone", 0.75f);
  EXPECT_TRUE(Object("Ring").IsActive());
  EXPECT_NEAR(ComponentOn<Image>("Ring").fillAmount, 0.72f, 0.04f);
  EXPECT_THAT(Object("Ring").Forward(), IsNear(Object("Camera").Forward()));

  // Even this slight steering counts as moving: 1.5 s exceeds the wait of one second, yet no timer
  // is left.
  Steer({0.1f, 0});
  RunFor(1.5f);
  EXPECT_THAT(Pending(), IsEmpty());
  EXPECT_FALSE(IsOccupied());
  Steer({});
  // 0.9 s and then 0.2 s bracket the full second. Had the earlier 0.75 s been kept, the zone would
  // be taken after another 0.25 s.
  RunFor(0.9f);
  EXPECT_FALSE(IsOccupied());
  RunFor(0.2f);
  EXPECT_EQ(FirstMember(EntityOf("Zone")), ThePlayer());
  EXPECT_FALSE(Object("Ring").IsActive());

  Steer({0.1f, 0});
  RunFor(0.1f);
  EXPECT_FALSE(IsOccupied());
}

TEST_F(ZonesTest, OnlyAZoneThatAllowsItAdmitsAMovingPlayer) {
  Open(Zone("Lenient", kEast, Admitting()) + "," + Zone("Simple", kEast, kSimple) + "," +
       Zone("Simple Lenient", kEast, R"({"type": "_SimpleInteractionZone", "movingInteraction": true})"));
  Steer({0.1f, 0});
  StandAt("Simple", 0.1f);
  EXPECT_THAT(All<CanInteract>(), testing::UnorderedElementsAre(EntityOf("Lenient"), EntityOf("Simple Lenient")));
  Steer({});
  RunFor(0.1f);
  EXPECT_TRUE(IsOccupied("Simple"));
  StandAt("Ground", 0.1f);
  EXPECT_THAT(All<CanInteract>(), IsEmpty());
}

TEST_F(ZonesTest, TagsDecideWhoIsAdmitted) {
  Open(Zone("Zone", kEast, Admitting()) + "," + Visitor("Untagged") + "," +
       Visitor("Porter", "," + Tagged("Workers/Porter")) + "," + Visitor("Anyone", R"(, {"type": "_TagRef"})"));
  // A `_TagRef` that names no tag is admitted; having no such component, or another tag, is not.
  EXPECT_THAT(EntityOf("Zone").Get<CanInteract>().InteractingPackedEntity, ElementsAre(EntityOf("Anyone").Pack()));
}

TEST_F(ZonesTest, WhoeverLeavesWhileWaitingNeverJoins) {
  Open(Zone("Zone", kEast, Admitting(0.4f)) + "," + Visitor("Member", "," + Tagged("Player/Player")));
  StandAt("Zone", 0.2f);
  // Leaves halfway through the wait of 0.4 s, then allows ample time for a leftover timer to run
  // out.
  StandAt("Ground", 1);
  EXPECT_THAT(EntityOf("Zone").Get<CanInteract>().InteractingPackedEntity, ElementsAre(EntityOf("Member").Pack()));
}

TEST_F(ZonesTest, TheDeadLeaveNothingBehind) {
  Open(Zone("Zone", kEast, Admitting()) + "," + Zone("Simple", kEast, kSimple) + "," +
       Zone("Slow", kEast, Admitting(60)) + "," + Zone("Doomed", {}, Admitting(60)) + "," +
       Visitor("Visitor", "," + Tagged("Player/Player")));
  // Visitor occupies Zone and Simple at once; the waits of 60 s keep Slow and Doomed pending
  // throughout.
  ASSERT_EQ(All<CanInteract>().size(), 2u);
  ASSERT_EQ(Pending().size(), 2u);
  Object("Visitor").Destroy();
  Object("Doomed").Destroy();
  RunFor(0.1f);
  EXPECT_THAT(All<CanInteract>(), IsEmpty());
  EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(ZonesTest, EachOccupationSendsOneEventAndSwitchesTheObjectsOnce) {
  Open(Zone("Zone", kEast, Admitting() + R"(, {"type": "_SendEventZone", "knEvent": <KNEvents:Tutorial/HideHint>},
    {"type": "_ObjectsSwitcher", "activeOnInteract": ["Open"], "inactiveOnInteract": ["Shut"]})",
            R"({"name": "Open"}, {"name": "Shut", "active": false})"));
  The<IKNEventsService>().AddListener(KNEvents::Tutorial__HideHint, static_cast<ZonesTest*>(this), &ZonesTest::OnSent);
  // The scene starts both objects the other way round, so the switcher must have set them for an
  // empty zone.
  EXPECT_TRUE(Object("Shut").IsActive() && !Object("Open").IsActive());
  StandAt("Zone", 0.2f);
  EXPECT_TRUE(Object("Open").IsActive() && !Object("Shut").IsActive());

  // Switched off by hand, so that a second switch during the same occupation would show. Second
  // joins before the player leaves, so the zone is never empty between them.
  Object("Open").SetActive(false);
  AddObjects(Visitor("Second", "," + Tagged("Player/Player")));
  RunFor(0.2f);
  StandAt("Ground", 0.2f);
  EXPECT_EQ(sent, 1);
  EXPECT_FALSE(Object("Open").IsActive());

  Object("Second").SetActive(false);
  RunFor(0.2f);
  EXPECT_TRUE(Object("Shut").IsActive());
  StandAt("Zone", 0.2f);
  EXPECT_EQ(sent, 2);
}

}  // namespace
}  // namespace sandbar
