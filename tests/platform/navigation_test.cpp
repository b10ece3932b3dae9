/*
 * Runs agents over a small level and checks where they end up, how they turn and what they keep
 * clear of. LoadLevel supplies the surface and its wall, Spawn places an agent, and the frames
 * that run after SetDestination move it. Most tests poll positions while the engine runs, so that
 * a breach on the way counts as well as the final place.
 */
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

class NavigationTest : public EngineTest {
 protected:
  // A wall from x = -6 to 6 across the middle, and an island that cannot be reached.
  Scene& LoadLevel() {
    // In the walkable areas y and height lie along the world's z, so the ground spans -20 to 20
    // both ways and the island starts 3 beyond it, at x = 23. The wall's 2 by 6 is stretched to 2
    // by 12 and turned by 90 degrees, which gives x from -6 to 6 and z from -1 to 1. Agents are
    // expected to keep out of it although its object is inactive.
    return LoadObjects(R"({"name": "Surface", "components": [{"type": "NavMeshSurface", "walkable": [
        {"x": -20, "y": -20, "width": 40, "height": 40}, {"x": 23, "y": -2, "width": 3, "height": 4}]}]},
      {"name": "Wall", "active": false, "rotation": [0, 90, 0], "scale": [1, 1, 2],
       "components": [{"type": "NavMeshObstacle", "size": [2, 1, 6]}]})");
  }

  static NavMeshAgent& Spawn(Vec3 position) {
    auto& agent = SceneObject::Create("Agent").AddComponent<NavMeshAgent>();
    agent.Object().SetPosition(position);
    return agent;
  }
  static Vec3 At(const NavMeshAgent& agent) { return agent.Object().Position(); }
  // Needs a destination to have been set, since it is dereferenced unchecked.
  static bool IsThere(const NavMeshAgent& agent) {
    return glm::distance(At(agent), *agent.Destination()) < agent.stoppingDistance;
  }
};

TEST_F(NavigationTest, ACrowdArrivesAroundAnObstacleAtOneSpot) {
  LoadLevel();
  std::vector<NavMeshAgent*> crowd;
  for (int i = 0; i < 350; ++i) {
    crowd.push_back(&Spawn({Random::Range(-5.0f, 5.0f), 0, Random::Range(-8.0f, -3.0f)}));
    crowd.back()->SetDestination({0, 0, 4});
  }
  float deepest = 0;
  EXPECT_TRUE(RunUntil(
      [&] {
        for (const NavMeshAgent* agent : crowd) {
          // Positive only inside the wall: at x = 5.5, z = 0.8 it is min(0.5, 0.2) = 0.2. The
          // maximum starts at 0, so it stays exactly 0 if no agent is ever seen within.
          deepest = std::max(deepest, std::min(6 - std::abs(At(*agent).x), 1 - std::abs(At(*agent).z)));
        }
        return std::ranges::all_of(crowd, [](auto* agent) { return !agent->IsWalking() && IsThere(*agent); });
      },
      8));
  EXPECT_EQ(deepest, 0);
}

TEST_F(NavigationTest, WalksAtItsSpeedFacingItsWayAndThenLeavesItsRotationAlone) {
  LoadLevel();
  NavMeshAgent& agent = Spawn({-10, 0, 10});
  agent.speed = 2;
  agent.angularSpeed = 90;
  agent.SetDestination({-4, 5, 10});
  RunFor(0.5f);
  // Half a second at speed 2 covers 1 m, and at 90 degrees a second turns it 45 of the 90 degrees
  // from +z to +x. The destination's height of 5 does not lift it.
  EXPECT_THAT(At(agent), IsNear(Vec3(-9, 0, 10), 0.01f));
  EXPECT_NEAR(Yaw(agent.Object().Forward()), 45, 0.1f);
  RunFor(3);
  agent.Object().SetRotation(Quat());
  // It already stands there, so this must not turn it again.
  agent.SetDestination({-4, 0, 10});
  RunFor(0.5f);
  EXPECT_TRUE(IsThere(agent));
  EXPECT_EQ(agent.Object().Forward(), kForward);
}

TEST_F(NavigationTest, PassesOthersWithoutPushingOneThatStands) {
  LoadLevel();
  NavMeshAgent &east = Spawn({-8, 0, 10}), &west = Spawn({8, 0, 10}), &standing = Spawn({4, 0, 10});
  east.SetDestination({8, 0, 10});
  west.SetDestination({-8, 0, 10});
  float nearest = 9;
  EXPECT_TRUE(RunUntil(
      [&] {
        nearest = std::min({nearest, glm::distance(At(east), At(west)), glm::distance(At(west), At(standing))});
        return IsThere(east) && IsThere(west);
      },
      5));
  EXPECT_GT(nearest, 0.35f);
  EXPECT_THAT(At(standing), IsNear(Vec3(4, 0, 10)));
}

TEST_F(NavigationTest, ReachesASpotBesideAnObstacleAndStopsShortOfOneThatIsCutOff) {
  LoadLevel();
  NavMeshAgent& agent = Spawn({0, 0, -5});
  // Only 0.05 behind the wall's far face, so the agent has to go round and stop close against it.
  agent.SetDestination({0, 0, 1.05f});
  EXPECT_TRUE(RunUntil([&] { return IsThere(agent); }));
  agent.SetDestination({24, 0, 0});
  EXPECT_TRUE(RunUntil([&] { return !agent.IsWalking(); }));
  // The island cannot be reached, so the walk ends at the ground's edge nearest to it.
  EXPECT_NEAR(At(agent).x, 20, 0.01f);
}

TEST_F(NavigationTest, FollowsWarpsAndSurfacesThatComeAndGo) {
  NavMeshAgent& agent = Spawn({-90, 3, 10});
  agent.SetDestination({-10, 0, 10});
  RunFrames(5);
  // Without a surface it neither moves nor drops its destination.
  EXPECT_EQ(At(agent), Vec3(-90, 3, 10));
  Scene& level = LoadLevel();
  // The new surface draws it to its nearest point, from x = -90 to the edge at -20 and from height
  // 3 to 0.
  EXPECT_THAT(At(agent), IsNear(Vec3(-20, 0, 10), 0.1f));

  agent.Object().SetPosition({0, 0, -10});
  Scenes::UnloadAsync(level);
  RunFrames(5);
  LoadLevel();
  EXPECT_THAT(At(agent), IsNear(Vec3(0, 0, -10), 0.1f));
  EXPECT_TRUE(RunUntil([&] { return !agent.IsWalking(); }));
  // Moved away after arriving, it walks back, because the destination outlives the arrival.
  agent.Object().SetPosition({-10, 0, 15});
  EXPECT_TRUE(RunUntil([&] { return IsThere(agent); }, 2));

  agent.SetEnabled(false);
  agent.SetEnabled(true);
  agent.Object().SetPosition({5, 0, 5});
  RunFor(0.5f);
  EXPECT_THAT(At(agent), IsNear(Vec3(5, 0, 5))) << "a reused agent has forgotten its destination";
}

TEST_F(NavigationTest, NobodyGetsStuckAmongScatteredObstacles) {
  for (int i = 0; i < 64; ++i) {
    SceneObject& hut = SceneObject::Create("Hut");
    // Eight columns and rows 5.5 apart, from -19 to 19.5; the huts with odd i are turned at
    // random.
    hut.SetPose({i % 8 * 5.5f - 19, 0, i / 8 * 5.5f - 19}, FromEuler({0, i % 2 * Random::Range(0.0f, 90.0f), 0}));
    hut.AddComponent<NavMeshObstacle>().size = {Random::Range(0.2f, 3.0f), 1, Random::Range(0.2f, 3.0f)};
  }
  SceneObject& ground = SceneObject::Create("Ground");
  // Inactive until walkable is filled, so that the surface comes to life with its area already
  // set.
  ground.SetActive(false);
  ground.AddComponent<NavMeshSurface>().walkable = {{-23, -22, 46, 45}};
  ground.SetActive(true);

  // x falls midway between columns, as -16.25 between -19 and -13.5. The largest hut, 3 by 3 and
  // turned, reaches 2.12 from its middle, short of the 2.75 to that line, so no spot lies inside a
  // hut.
  const auto crossing = [] { return Vec3(Random::Range(0, 7) * 5.5f - 16.25f, 0, Random::Range(-20.0f, 20.0f)); };
  std::vector<NavMeshAgent*> crowd;
  for (int i = 0; i < 100; ++i) crowd.push_back(&Spawn(crossing()));
  for (int round = 0; round < 5; ++round) {
    for (NavMeshAgent* agent : crowd) {
      agent->speed = Random::Range(3.0f, 9.0f);
      agent->SetDestination(crossing());
    }
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(crowd, [](auto* agent) { return IsThere(*agent); }); }, 22));
  }
}

}  // namespace
}  // namespace platform
