#include "platform/physics/physics.h"

#include <fmt/format.h>

#include "platform/core/random.h"
#include "platform/physics/character_controller.h"
#include "platform/tween/tween.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Notes what its object is told, a run of equal reports as one.
struct Witness : Component {
  void Note(const std::string& what, Handle<Collider> other) {
    const std::string note = what + " " + other->Object().Name();
    if (notes.empty() || notes.back() != note) notes.push_back(note);
  }
  void OnOverlapBegin(Handle<Collider> other) override { Note("begin", other); }
  void OnOverlapStay(Handle<Collider> other) override { Note("stay", other); }
  void OnOverlapEnd(Handle<Collider> other) override { Note("end", other); }
  void OnContactBegin(const Contact& contact) override {
    Note("touch", contact.collider);
    normal = contact.normal;
  }
  void OnContactEnd(const Contact& contact) override { Note("part", contact.collider); }

  std::vector<std::string> notes;
  Vec3 normal;
};

std::string Box(const std::string& name, Vec3 at, Vec3 size, float yaw = 0) {
  return fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "rotation": [0, {}, 0],
                          "components": [{{"type": "BoxCollider", "size": [{}, {}, {}]}}]}},)",
                     name, at.x, at.y, at.z, yaw, size.x, size.y, size.z);
}

class PhysicsTest : public EngineTest {
 protected:
  CharacterController& LoadWalker(const std::string& objects) {
    LoadObjects(Box("Ground", {0, -0.5f, 0}, {200, 1, 200}) + objects + R"({"name": "Walker", "components": [
      {"type": "CharacterController", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}]})");
    return ComponentOn<CharacterController>("Walker");
  }

  struct Walk {
    Vec3 start, heading;  // in the world
    int degrees;          // the heading's, in the box's own space
    float beside;         // of the line from the place aimed at
    bool headOn;          // the line runs into a face, short of its ends, square to it
    float inside;         // how far within the face's end a head-on line runs
  };
  // Every walk on the sand at a place `at` on a box of half size `half` about the origin, a degree apart, on the lines
  // `besides` of the line through it, that sets off far enough back to meet the box.
  static void ForEachWalkAt(const SceneObject& box, Vec3 half, Vec3 at, std::span<const float> besides, float reach,
                            auto&& visit) {
    for (int degrees = 0; degrees < 360; ++degrees) {
      const Vec3 heading = FromEuler({0, static_cast<float>(degrees), 0}) * kForward;
      for (const float beside : besides) {
        const Vec3 aim = at + glm::cross(kUp, heading) * beside;
        const Vec3 start = aim - heading * 2.5f;
        if (OutsideOf(half, start) < reach) continue;  // it would set off inside the box
        const int across = degrees % 180 == 0 ? 0 : 2;
        const float inside = half[across] - std::abs(aim[across]);
        const bool headOn = degrees % 90 == 0 && inside > 1e-3f;
        const Vec3 world = box.TransformPoint(start);
        visit(Walk{{world.x, 0, world.z}, box.Rotation() * heading, degrees, beside, headOn, inside});
      }
    }
  }
  // At one corner, on the line through the corner and on lines beside it.
  static void ForEachWalkAtACorner(const SceneObject& box, Vec3 half, float reach, auto&& visit) {
    constexpr float kBesides[] = {-0.1f, -0.05f, 0.0f, 0.05f, 0.1f};
    ForEachWalkAt(box, half, {half.x, 0, half.z}, kBesides, reach, visit);
  }
  // How far a place is from a box of half size `half` about the origin, seen from above.
  static float OutsideOf(Vec3 half, Vec3 local) {
    const Vec3 beyond = glm::max(glm::abs(local) - half, 0.0f);
    return std::hypot(beyond.x, beyond.z);
  }
};

TEST_F(PhysicsTest, AnOverlapEndsWhenEitherSideLeavesOrIsDisabledOrDestroyed) {
  LoadObjects(R"({"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}]},
                 {"name": "Stranger", "layer": "Apart", "components": [{"type": "SphereCollider"}]},
                 {"name": "Ball", "position": [0.9, 0, 0.9], "components": [{"type": "SphereCollider"}]})");
  SceneObject &zone = Object("Zone"), &ball = Object("Ball");
  auto &atZone = zone.AddComponent<Witness>(), &atBall = ball.AddComponent<Witness>();
  RunFor(0.1f);
  EXPECT_THAT(atZone.notes, ElementsAre()) << "only their bounding boxes overlap";

  const std::function<void()> endings[] = {[&] {
                                             ball.SetPosition({3, 0, 0});
                                           },
                                           [&] { zone.SetActive(false); },
                                           [&] { ball.GetComponent<Collider>()->SetEnabled(false); }};
  for (const auto& end : endings) {
    zone.SetActive(true);
    ball.SetPosition({0.9f, 0, 0});
    RunFor(0.1f);
    end();
    RunFor(0.1f);
    EXPECT_THAT(std::exchange(atZone.notes, {}), ElementsAre("begin Ball", "stay Ball", "end Ball"));
    EXPECT_THAT(std::exchange(atBall.notes, {}), ElementsAre("begin Zone", "stay Zone", "end Zone"));
  }
  ball.GetComponent<Collider>()->SetEnabled(true);
  RunFor(0.1f);
  ball.Destroy();
  RunFor(0.1f);
  EXPECT_THAT(atZone.notes, ElementsAre("begin Ball", "stay Ball", "end Ball"));
}

TEST_F(PhysicsTest, SolidsReportContactWhenOneIsABody) {
  LoadObjects(
      Box("Floor", {0, -0.5f, 0}, {9, 1, 9}) + Box("Wall", {3, 0.5f, 0}, Vec3(1)) +
      R"({"name": "Ball", "position": [0, 0.5, 0], "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]})");
  auto& witness = Object("Floor").AddComponent<Witness>();
  RunFor(0.1f);
  Object("Ball").SetPosition(kUp);
  RunFor(0.1f);
  EXPECT_THAT(witness.notes, ElementsAre("touch Ball", "part Ball"));
  EXPECT_THAT(witness.normal, IsNear(-kUp));
}

TEST_F(PhysicsTest, OverlapQueriesKeepToTheirShapeLayersAndBuffer) {
  LoadObjects(Box("A", {0, 0, 0}, Vec3(1)) + Box("B", {2, 0, 2}, Vec3(1)) +
              R"({"name": "C", "layer": "Water", "components": [{"type": "CapsuleCollider", "isTrigger": true}]})");
  std::array<Handle<Collider>, 4> hits;
  EXPECT_EQ(Physics::OverlapBox(Vec3(0), Vec3(2), hits), 3);
  EXPECT_EQ(Physics::OverlapBox(Vec3(0), Vec3(2), std::span(hits).first(2)), 2);
  EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 2, hits), 2);
  EXPECT_EQ(Physics::OverlapCapsule({2, 0, -3}, {2, 0, 1.2f}, 0.4f, hits), 1);
  EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 9, hits, LayerMask::Named("Water")), 1);
  EXPECT_EQ(hits[0]->Object().Name(), "C");
}

TEST_F(PhysicsTest, RaysFollowAWaveAsItFlattens) {
  LoadObjects(
      R"({"name": "Sea", "layer": "Water", "components": [{"type": "BoxCollider", "center": [0, -1, 0], "size": [90, 2, 90]}]},
    {"name": "Wave", "layer": "Water", "components": [{"type": "ConvexCollider",
      "points": [[-5, 0, -2], [5, 0, -2], [-5, 0, 2], [5, 0, 2], [-5, 2, 0], [5, 2, 0]]}]})");
  for (const float height : {1.0f, 0.25f, 0.0f}) {
    Object("Wave").SetLocalScale({2, height, 1});
    std::array<RaycastHit, 10> hits;
    ASSERT_EQ(Physics::RaycastAll({7, 10, 1}, -kUp, 10, hits, LayerMask::Named("Water")), 2);
    EXPECT_THAT(hits[0].point, IsNear(Vec3(7, 0, 1)));
    EXPECT_THAT(hits[1].point, IsNear(Vec3(7, height, 1)));
    EXPECT_THAT(hits[1].normal, IsNear(Normalized(Vec3(0, 1, height))));
  }
}

// A box of 2 by 2 grown by 0.5: its sides lie 1.5 out, and its corners are rounded with the radius.
TEST_F(PhysicsTest, AHullGrownByARadiusIsRoundedAtItsCornersAndScalesWithItsObject) {
  LoadObjects(R"({"name": "Pad", "components": [{"type": "ConvexCollider", "isTrigger": true, "radius": 0.5,
    "points": [[-1, 0, -1], [1, 0, -1], [-1, 0, 1], [1, 0, 1], [-1, 1, -1], [1, 1, -1], [-1, 1, 1], [1, 1, 1]]}]})");
  const auto touches = [](Vec3 at) {
    std::array<Handle<Collider>, 1> hits;
    return Physics::OverlapSphere(at, 0.01f, hits) == 1;
  };
  const float diagonal = 0.5f / std::sqrt(2.0f);  // of the rounding, out from a corner toward x and z alike
  const struct {
    float scale;
    Vec3 at;
    bool touches;
  } kCases[] = {
      {1, {1.48f, 0.5f, 0}, true},
      {1, {1.52f, 0.5f, 0}, false},
      {1, {0, 0.5f, -1.48f}, true},
      {1, {0, 1.48f, 0}, true},
      {1, {0, 1.52f, 0}, false},
      {1, {1 + diagonal - 0.02f, 0.5f, 1 + diagonal - 0.02f}, true},
      {1, {1 + diagonal + 0.02f, 0.5f, 1 + diagonal + 0.02f}, false},  // within the square box that holds the arc
      {2, {2.98f, 1, 0}, true},
      {2, {3.02f, 1, 0}, false},
  };
  for (const auto& [scale, at, expected] : kCases) {
    Object("Pad").SetLocalScale(Vec3(scale));
    RunFor(0.02f);
    EXPECT_EQ(touches(at), expected) << "at scale " << scale << ", " << at.x << " " << at.y << " " << at.z;
  }

  EXPECT_THAT([&] { LoadObjects(R"({"name": "Bad", "components": [{"type": "ConvexCollider", "radius": -0.1}]})"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("radius")));
}

TEST_F(PhysicsTest, RaysPassThroughTriggersAndWhatTheyStartInside) {
  LoadWalker(
      Box("Crate", {0, 0.5f, 4}, Vec3(1)) +
      R"({"name": "Zone", "position": [0, 0.5, 2], "components": [{"type": "BoxCollider", "isTrigger": true}]},)");
  const auto hit = Physics::Raycast({0, 0.9f, -0.2f}, kForward, 9);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Object().Name(), "Crate");
  EXPECT_NEAR(hit->distance, 3.7f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({0, 0.9f, 4}, kForward, 9));
  EXPECT_FALSE(Physics::Raycast({0, 0.9f, 0}, -kUp, 0.8f));
}

TEST_F(PhysicsTest, AControllerLandsAndSlidesAlongWhatItMeets) {
  auto& walker = LoadWalker(Box("Wall", {0, 1, 3}, {20, 2, 0.02f}) + R"(
    {"name": "Ghost", "layer": "Apart", "position": [1, 1, 1], "components": [{"type": "BoxCollider"}]},
    {"name": "Zone", "position": [2, 1, 2], "components": [{"type": "BoxCollider", "isTrigger": true}]},)");
  SceneObject::Create("Load", &walker.Object()).AddComponent<BoxCollider>();
  walker.Object().SetPosition({0, 2, 0});
  walker.Move(-kUp);
  EXPECT_FALSE(walker.IsGrounded());
  walker.Move(-kUp * 50.0f);
  EXPECT_TRUE(walker.IsGrounded());
  for (int i = 0; i < 100; ++i) walker.Move({0.05f, i % 2 * -0.1f, 0.05f});
  EXPECT_THAT(walker.Object().Position(), IsNear(Vec3(5, 0, 2.59f), 0.01f));
  EXPECT_TRUE(walker.IsGrounded());
}

TEST_F(PhysicsTest, AControllerNeverLeavesAThinWalledPenNorSticksInIt) {
  auto& walker = LoadWalker(Box("South", {0, 1, -2}, {40, 2, 0.02f}) + Box("East", {2, 1, 0}, {0.02f, 2, 40}, -15) +
                            Box("West", {-2, 1, 0}, {0.02f, 2, 40}, 15));
  for (int i = 0; i < 3000; ++i) {
    const float length = i % 3 ? 0.2f : 30;
    walker.Move({Random::Range(-length, length), -0.16f, Random::Range(-length, length)});
    const Vec3 at = walker.Object().Position();
    ASSERT_TRUE(at.z > -1.6f && std::abs(at.x) < 1.6f - at.z * 0.267f && std::abs(at.y) < 0.01f) << i;
    if (i % 50 != 0) continue;
    walker.Move(-at);
    ASSERT_THAT(walker.Object().Position(), IsNear(Vec3(0), 0.01f)) << i;
  }
}

TEST_F(PhysicsTest, AControllerWalkedStraightAtTheEdgeOfABoxGoesRoundIt) {
  auto& walker = LoadWalker(Box("Crate", {0, 1, 0}, {2, 2, 2}, 20));
  const SceneObject& crate = Object("Crate");
  for (const float degrees : {30.0f, 45.0f, 60.0f}) {
    for (const Vec3& corner : {Vec3(1, 0, 1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, -1)}) {
      // From outside the corner, on a line through its edge, `degrees` from the side along x.
      const Vec3 inward = -(corner.x * kRight * std::cos(glm::radians(degrees)) +
                            corner.z * kForward * std::sin(glm::radians(degrees)));
      const Vec3 heading = crate.Rotation() * inward;
      const Vec3 start = crate.TransformPoint(corner) - heading * 2.0f;
      walker.Object().SetPosition({start.x, 0, start.z});
      for (int step = 0; step < 80; ++step) {
        walker.Move(heading * 0.05f - kUp * 0.01f);
        const Vec3 beyond = glm::max(glm::abs(crate.InverseTransformPoint(walker.Object().Position())) - 1.0f, 0.0f);
        ASSERT_GT(std::hypot(beyond.x, beyond.z), 0.39f) << degrees << " degrees, step " << step;
      }
      EXPECT_GT(glm::distance(walker.Object().Position(), start), 3)
          << degrees << " degrees to " << corner.x << ", " << corner.z;
    }
  }
}

// Neither straight at a corner nor a little beside it does the walker stop, but where it walks head-on into a face
// farther inside its end than a body aiming to pass beside it would.
TEST_F(PhysicsTest, AControllerWalkedAtOrBesideTheCornerOfABoxComesToRestOnlyHeadOnIntoAFace) {
  const Vec3 half(0.55f, 1, 0.95f);
  auto& walker = LoadWalker(Box("Crate", {0, 1, 0}, half * 2.0f, 20));
  const SceneObject& crate = Object("Crate");
  int walks = 0, met = 0, rested = 0;
  ForEachWalkAtACorner(crate, half, 0.41f, [&](const Walk& walk) {
    ++walks;
    walker.Object().SetPosition(walk.start);
    bool touched = false;
    std::vector<Vec3> path;
    for (int step = 0; step < 90; ++step) {
      walker.Move(walk.heading * 0.05f - kUp * 0.01f);
      const float apart = OutsideOf(half, crate.InverseTransformPoint(walker.Object().Position()));
      ASSERT_GT(apart, 0.39f) << walk.degrees << " degrees, " << walk.beside << " beside, step " << step;
      touched |= apart < 0.42f;
      path.push_back(walker.Object().Position());
    }
    met += touched;
    if (glm::distance(path.back(), path[path.size() - 11]) > 0.002f) return;
    ++rested;
    EXPECT_TRUE(walk.headOn && walk.inside > walker.radius * 0.75f)
        << "came to rest at " << walk.degrees << " degrees, " << walk.beside << " beside";
  });
  RecordProperty("walks", fmt::format("{} walks, {} met the crate, {} came to rest against it", walks, met, rested));
  EXPECT_GT(met, walks / 2);
}

// Walked head-on into a face a little inside its end, a body goes round the corner as one aiming to pass beside it
// would; farther in, it stops as at a wall.
TEST_F(PhysicsTest, AControllerWalkedHeadOnIntoAFaceNearItsEndGoesRoundTheCorner) {
  const Vec3 half(0.55f, 1, 0.95f);
  auto& walker = LoadWalker(Box("Crate", {0, 1, 0}, half * 2.0f, 20));
  walker.radius = 0.35f;  // a player's, whose middle may be up to 0.26 m inside a face's end to pass beside it
  const SceneObject& crate = Object("Crate");
  const struct {
    float inside;
    bool passes;
  } kLines[] = {{0, true},    {0.05f, true}, {0.1f, true},   {0.15f, true},
                {0.2f, true}, {0.25f, true}, {0.28f, false}, {0.4f, false}};
  for (int axis : {0, 2}) {
    for (const float out : {-1.0f, 1.0f}) {
      for (const float end : {-1.0f, 1.0f}) {
        for (const auto& [inside, passes] : kLines) {
          Vec3 start(0), heading(0);
          start[axis] = out * (half[axis] + 1);
          start[2 - axis] = end * (half[2 - axis] - inside);
          heading[axis] = -out;
          const Vec3 from = crate.TransformPoint(start);
          walker.Object().SetPosition({from.x, 0, from.z});
          std::vector<Vec3> path;
          for (int step = 0; step < 80; ++step) {
            walker.Move(crate.Rotation() * heading * 0.05f - kUp * 0.01f);
            path.push_back(crate.InverseTransformPoint(walker.Object().Position()));
            ASSERT_GT(OutsideOf(half, path.back()), 0.34f) << "into the crate at step " << step;
          }
          const bool passed = path.back()[axis] * out < 0;
          const bool rested = glm::distance(path.back(), path[path.size() - 11]) < 0.002f;
          EXPECT_EQ(passed, passes) << "into the side toward " << axis << " " << out << ", " << inside
                                    << " m inside its end toward " << end;
          EXPECT_EQ(rested, !passes) << "into the side toward " << axis << " " << out << ", " << inside
                                     << " m inside its end toward " << end;
        }
      }
    }
  }
}

// Head-on near a face's end, a body goes round it only where there is a way beside the end as wide as the body: not
// where the wall goes on in another crate, nor where another stands nearer.
TEST_F(PhysicsTest, AControllerWalkedHeadOnNearAFacesEndStopsWhereNoWayGoesOnBesideIt) {
  auto& walker = LoadWalker(Box("Crate", {-0.5f, 1, 0}, {1, 2, 1}) + Box("Other", {0.5f, 1, 0}, {1, 2, 1}));
  walker.radius = 0.35f;
  for (const auto& [gap, passes] : {std::pair(0.0f, false), std::pair(0.5f, false), std::pair(0.8f, true)}) {
    Object("Other").SetPosition({gap + 0.5f, 1, 0});
    RunFrames();
    walker.Object().SetPosition({-0.1f, 0, -1.5f});
    std::vector<Vec3> path;
    for (int step = 0; step < 80; ++step) {
      walker.Move(kForward * 0.05f - kUp * 0.01f);
      path.push_back(walker.Object().Position());
    }
    EXPECT_EQ(path.back().z > 0, passes) << gap;
    EXPECT_EQ(glm::distance(path.back(), path[path.size() - 11]) < 0.002f, !passes) << gap;
    EXPECT_LT(path.back().x, gap / 2 + 0.01f) << gap;  // it never went by the other crate's side
  }
}

// Walked head-on at a post whose both ends lie near enough the body's middle to pass beside, the body goes round the
// nearer end and never swerves across the post's middle to the other. Two boxes that stand flush are one wall: walked
// at their seam, the body slides along them or stops against them as against one box, and never swerves toward the
// seam nor flips from the one box's end to the other's. Nowhere does it stop but head-on into a wall.
TEST_F(PhysicsTest, AControllerGoesRoundAPostByItsNearerEndAndMeetsTwoFlushBoxesAsOneWall) {
  std::string wall = Box("West", {-0.75f, 0, 0}, {1.5f, 2, 0.4f}) + Box("East", {0.75f, 0, 0}, {1.5f, 2, 0.4f});
  wall.pop_back();  // the comma after the last
  wall = fmt::format(R"({{"name": "Wall", "position": [10, 1, 0], "rotation": [0, 20, 0], "children": [{}]}},)", wall);
  auto& walker =
      LoadWalker(Box("Pole", {-10, 1, 0}, {0.2f, 2, 0.2f}, 20) + Box("Post", {0, 1, 0}, {0.4f, 2, 0.4f}, 20) + wall);
  walker.radius = 0.35f;  // a player's
  const struct {
    const char* name;
    Vec3 half;  // of the whole, about the object's origin
  } kSolids[] = {{"Pole", {0.1f, 1, 0.1f}}, {"Post", {0.2f, 1, 0.2f}}, {"Wall", {1.5f, 1, 0.2f}}};
  std::vector<float> besides;  // of the post's middle or the wall's seam
  for (int mm = -100; mm <= 100; mm += 25) besides.push_back(mm / 1000.0f);
  for (const auto& [name, half] : kSolids) {
    const SceneObject& solid = Object(name);
    int walks = 0, headOn = 0, farSide = 0, flips = 0, walls = 0, atWalls = 0, stops = 0, into = 0;
    float widest = 0;  // of the flips, the shorter step
    ForEachWalkAt(solid, half, Vec3(0), besides, 0.36f, [&](const Walk& walk) {
      walker.Object().SetPosition(walk.start);
      const int along = walk.degrees % 180 == 0 ? 0 : 2;  // the axis along the face that a head-on walk meets
      const Vec3 aside = glm::cross(kUp, walk.heading);
      Vec3 at = solid.InverseTransformPoint(walk.start), last = walk.start;
      const float line = at[along];
      bool entered = false, crossed = false;
      float swerve = 0, flip = 0;  // the last step to the side of the heading; the widest flip
      std::vector<Vec3> path;
      for (int step = 0; step < 70; ++step) {
        walker.Move(walk.heading * 0.05f - kUp * 0.01f);
        const Vec3 now = walker.Object().Position();
        at = solid.InverseTransformPoint(now);
        const float apart = OutsideOf(half, at), sideways = glm::dot(now - last, aside);
        entered |= apart < walker.radius - 0.01f;
        crossed |= apart < walker.radius + 0.05f && at[along] * line < 0 &&
                   std::min(std::abs(at[along]), std::abs(line)) > 1e-3f;
        if (apart < walker.radius + 0.05f && sideways * swerve < 0) {
          flip = std::max(flip, std::min(std::abs(sideways), std::abs(swerve)));
        }
        swerve = sideways;
        last = now;
        path.push_back(now);
      }
      const bool rested = glm::distance(path.back(), path[path.size() - 11]) < 0.002f;
      const bool wall = walk.headOn && walk.inside > walker.radius * 0.75f, flipped = flip > 1e-3f;
      ++walks;
      headOn += walk.headOn;
      farSide += walk.headOn && crossed;
      flips += flipped;
      widest = std::max(widest, flip);
      walls += wall;
      atWalls += wall && rested;
      stops += !wall && rested;
      into += entered;
      const std::string walked = fmt::format("{}, {} degrees, {} beside", name, walk.degrees, walk.beside);
      EXPECT_FALSE(entered) << "into it: " << walked;
      EXPECT_FALSE(walk.headOn && crossed) << "across its middle: " << walked;
      EXPECT_FALSE(flipped) << "flipped from side to side: " << walked;
      EXPECT_EQ(rested, wall) << walked;
    });
    RecordProperty(name,
                   fmt::format("{} walks; {} head-on, of which {} went across the middle; {} flipped from side to "
                               "side, by up to {:.3f} m; {} into a wall, of which {} came to rest; {} stopped "
                               "elsewhere; {} went into it",
                               walks, headOn, farSide, flips, widest, walls, atWalls, stops, into));
  }
}

// A motion that holds a fall, walked at a step too high to be ground, does not climb onto it wherever it meets it.
TEST_F(PhysicsTest, AControllerWhoseMotionHoldsAFallDoesNotClimbALowBox) {
  const Vec3 half(0.55f, 0.15f, 0.95f);
  auto& walker = LoadWalker(Box("Step", {0, 0.15f, 0}, half * 2.0f, 20));
  walker.radius = 0.35f;  // a player's
  int walks = 0, climbed = 0;
  ForEachWalkAtACorner(Object("Step"), half, 0.36f, [&](const Walk& walk) {
    ++walks;
    walker.Object().SetPosition(walk.start);
    float highest = 0;
    for (int step = 0; step < 90; ++step) {
      walker.Move(walk.heading * 0.05f - kUp * 0.01f);
      highest = std::max(highest, walker.Object().Position().y);
    }
    climbed += highest > 0.05f;
    EXPECT_LT(highest, 0.05f) << walk.degrees << " degrees, " << walk.beside << " beside the corner";
  });
  RecordProperty("walks", fmt::format("{} walks, {} climbed the step", walks, climbed));
}

TEST_F(PhysicsTest, AControllerStepsOutOfAHutThatAppearsAroundItButNotThroughAFence) {
  auto& walker = LoadWalker(Box("Hut", {0, 1, 0}, {3, 2, 3}) + Box("Fence", {1.9f, 1, 0}, {0.02f, 2, 40}));
  for (const float seconds : {0.0f, 0.3f, 2.0f}) {
    walker.Object().SetPosition({1, 0, 0.1f});
    Object("Hut").SetLocalScale(Vec3(0));
    Tweens::Scale(Object("Hut"), Vec3(1), seconds).SetEase(Ease::OutBack);
    while (Tweens::Count() > 0) {
      RunFrames();
      walker.Move(Vec3(0));
    }
    const Vec3 at = walker.Object().Position();
    std::array<Handle<Collider>, 4> hits;
    EXPECT_EQ(Physics::OverlapSphere(at + kUp, 0.39f, hits), 1) << seconds;
    EXPECT_LT(at.x, 1.5f) << seconds;
    EXPECT_NEAR(at.y, 0, 0.01f) << seconds;
  }
}

}  // namespace
}  // namespace platform
