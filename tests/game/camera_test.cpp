/*
 * Loads small yards of camera candidates and checks which one the camera ends up looking at. The
 * point looked at is the camera's position less the offset in its settings, so it compares
 * directly with the positions of things. The player carries a CameraTarget too and stays in view
 * against candidates of priority 0. The tests change activity, components or focus, then give the
 * camera 0.3 s before they look.
 */
#include "game/features/buyer/components.h"
#include "game/presentation/camera/components.h"
#include "tests/game/yard_test.h"

namespace sandbar {
namespace {

const Vec3 kEast{10, 0, 0}, kWest{-10, 0, 0}, kNorth{0, 0, 10};

std::string Candidate(const std::string& name, Vec3 position, int priority, const std::string& more = "") {
  // The doubled braces are fmt's escapes for single ones. `more` lands right after the component's
  // closing brace, so it must bring its own leading comma.
  return Thing(name, position, fmt::format(R"({{"type": "_CameraTarget", "priority": {}}}{})", priority, more));
}

class CameraTest : public YardTest {
 protected:
  static CameraSettings& Settings() { return EntityOf("Camera").Get<CameraSettings>(); }
  static Vec3 LookedAt() { return Object("Camera").Position() - Settings().offset; }
  // Once the camera has had the time to arrive.
  Vec3 Settled() {
    RunFor(0.3f);
    return LookedAt();
  }
};

TEST_F(CameraTest, GlidesToANewTargetAndThenFollowsItRigidly) {
  Open(Candidate("Sight", kEast, 0));
  Steer({0, 1});
  RunFor(0.5f);
  EXPECT_THAT(LookedAt(), IsNear(PositionOf(ThePlayer())));

  const Vec3 start = LookedAt();
  Settings().focusOnTargetSpeed = 2;
  EntityOf("Sight").Get<CameraTarget>() = {5, 5};
  RunFrames();
  // One frame covers 1/120 of the way in a straight line, so the 2 set above acts as a duration:
  // two further seconds are enough to arrive.
  EXPECT_THAT(LookedAt(), IsNear(Lerp(start, kEast, 1.0f / 120)));
  RunFor(2);
  EXPECT_THAT(LookedAt(), IsNear(kEast));
}

TEST_F(CameraTest, FollowsTheFirstOfTheHighestActiveCandidates) {
  Open(Candidate("First", kEast, 5) + "," + Candidate("Second", kWest, 5));
  EXPECT_THAT(Settled(), IsNear(kEast));
  Object("First").SetActive(false);
  EXPECT_THAT(Settled(), IsNear(kWest));
  Object("Second").SetActive(false);
  ThePlayer().Remove<CameraTarget>();
  EXPECT_THAT(Settled(), IsNear(kWest)) << "with nothing to follow it stays";
}

TEST_F(CameraTest, AFocusShowsTheFirstActiveThingOfItsKeyForItsTime) {
  Open(Candidate("Zone", kEast, 0, R"(, {"type": "_PayZone", "knTag": <Buildings/Bar>}, )" + Tagged("Items/Cash")) +
       "," + Candidate("Bar", kWest, 0, R"(, {"type": "_Building", "knTag": <Buildings/Bar>})") + "," +
       Candidate("Pile", kNorth, 0, "," + Tagged("Items/Cash")));
  // The focus lasts 0.4 s. Settled looks at 0.3 s, while it holds; 0.15 s later, at 0.45 s, it has
  // run out, and the next look must find the player again.
  const auto focusOn = [this](KNTag key) {
    Broadcast(KNEvents::Game__Focus_Camera_Target, key, 0.4f);
    const Vec3 shown = Settled();
    RunFor(0.15f);
    EXPECT_THAT(Settled(), IsNear(PositionOf(ThePlayer())));
    return shown;
  };
  EXPECT_THAT(focusOn(KNTags::Buildings__Bar), IsNear(kEast));
  // Zone is tagged Items/Cash as well, but its pay zone's key is what counts, so Pile is shown.
  EXPECT_THAT(focusOn(KNTags::Items__Cash), IsNear(kNorth));
  EXPECT_THAT(focusOn(KNTags::Buildings__Boat), IsNear(PositionOf(ThePlayer())));
  Object("Zone").SetActive(false);
  EXPECT_THAT(focusOn(KNTags::Buildings__Bar), IsNear(kWest));
}

TEST_F(CameraTest, AFirstBuyerWorthWatchingComesBeforeAnyFocus) {
  Open(Candidate("Pile", kNorth, 0, "," + Tagged("Items/Cash")) + "," +
       Thing("Guest", kEast, Tagged("Characters/Buyer")));
  // Five seconds outlast both looks below, so the focus is still waiting when the first buyer's
  // target is disabled.
  Broadcast(KNEvents::Game__Focus_Camera_Target, KNTags::Items__Cash, 5.0f);
  FirstBuyerCameraTarget& first = EntityOf("Guest").Add<FirstBuyerCameraTarget>(true);
  EXPECT_THAT(Settled(), IsNear(kEast));
  first.enabled = false;
  EXPECT_THAT(Settled(), IsNear(kNorth));
}

TEST_F(CameraTest, AnInteractiveTargetCountsOnlyWhileItsZoneIsOccupied) {
  // View has a priority of 50 of its own, yet it must not win before the zone that names it is
  // occupied.
  Open(Candidate("View", kWest, 50) + "," + Zone("Hut", kEast, Admitting() + R"(,
    {"type": "_InteractiveCameraTarget", "priority": 2, "interactiveCameraTargetObejct": "/View"})"));
  EXPECT_THAT(Settled(), IsNear(PositionOf(ThePlayer())));
  StandAt("Hut", 0.1f);
  EXPECT_THAT(Settled(), IsNear(kWest));
}

}  // namespace
}  // namespace sandbar
