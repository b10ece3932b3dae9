// The player on the beach that ships.
#include "game/features/pay_zone/components.h"
#include "game/features/player/components.h"
#include "game/features/stack/stacking.h"
#include "game/presentation/guidance/components.h"
#include "game/presentation/visuals/components.h"
#include "game/services/task_service.h"
#include "game/services/tasks/task_kinds.h"
#include "tests/game/resort_test.h"

namespace sandbar {
namespace {

class ResortPlayerTest : public ResortTest {
 protected:
  static TaskService& Tasks() { return The<TaskService>(); }
  // The result may be an empty entity when the arrows point at nothing, so callers test it before
  // use.
  static Entity ArrowsTarget() {
    const Entity arrows = All<ArrowsController>().at(0);
    return FindLinked(arrows, arrows.Get<ArrowsController>().currentTargetPackedEntity);
  }

  // Stands wherever the arrows lead until the condition holds.
  [[nodiscard]] bool FollowArrowsUntil(const std::function<bool()>& condition, float seconds = 60) {
    return RunUntil(
        [&] {
          // The target is looked up anew at every check, so the player moves on as soon as the
          // arrows do.
          if (const Entity target = ArrowsTarget()) PutPlayerAt(target);
          return condition();
        },
        seconds);
  }

  // What keeps the player out of the building, which may also stand apart and come with it.
  static const SceneObject* SolidOf(Entity building) {
    // Linked objects come first, since a building's walls may hang there and not under its own
    // object. The result is null for a building without a "Solid" in either place.
    if (const ObjectsEnabling* linked = building.Find<ObjectsEnabling>()) {
      for (const ObjectRef object : linked->objectsToEnable) {
        if (const SceneObject* solid = object->Find("Solid")) return solid;
      }
    }
    return ObjectOf(building).Find("Solid");
  }

  // All but the boat, which would sail away.
  void StartWithEveryBuilding() {
    // The first start only provides a world whose pay zones can be listed; the second starts on
    // the save built from them.
    Start();
    PreparedSave save{.task = kTasksDone};
    for (const Entity zone : All<PayZone>()) save.bought.push_back(zone.Get<PayZone>().knTag);
    std::erase(save.bought, KNTags::Buildings__Boat);
    Start(save);
  }
};

TEST_F(ResortPlayerTest, AKillInTheMiddleOfAPaymentLosesNothing) {
  Start();
  // True in the middle of the second purchase: one building stands, and the next has taken some
  // money but is not bought.
  const auto isPartlyPaid = [] {
    const KNTag key = Tasks().GetTargetTag();
    return The<BuildingsService>().GetUnlockedBuildingsCount() == 1 && The<BuildingsService>().GetPaids(key) > 0;
  };
  ASSERT_TRUE(FollowArrowsUntil(isPartlyPaid));
  // Puts cash, task, payments and visible buildings into one text, so a single comparison covers
  // them and a failure shows which part differs.
  const auto progress = [] {
    std::string text = fmt::format("{} cash at task {}", Cash(), Tasks().GetCurrentTaskIndex().index);
    for (const Entity entity : All<Building, Without<Stack>>()) {
      const KNTag key = entity.Get<Building>().knTag;
      text += fmt::format("; {} paid {} shown {}", key._Name(), The<BuildingsService>().GetPaids(key),
                          ObjectOf(entity).IsActive());
    }
    return text;
  };
  const std::string before = progress();
  // Taken before the restart so that the same building is followed to its end, even after the task
  // has moved on.
  const KNTag debt = Tasks().GetTargetTag();
  MarkKill();
  Restart();
  EXPECT_EQ(progress(), before);

  EXPECT_TRUE(FollowArrowsUntil([&] { return ObjectOf(BuildingOf(debt)).IsActive(); }));
  // Nothing is left to pay, so the money from before the kill was counted.
  EXPECT_EQ(The<BuildingsService>().GetCostCount(debt, KNTags::Items__Cash), 0);
}

TEST_F(ResortPlayerTest, TheArrowsLeadFromTheStartCashToAStockedCounter) {
  Start();
  EXPECT_TRUE(FollowArrowsUntil([] { return dynamic_cast<IssueItemTask*>(Tasks().GetCurrentTask()); }));
}

TEST_F(ResortPlayerTest, CannotWalkOffTheBeach) {
  Start();
  const Vec3 start = PositionOf(ThePlayer());
  const float reach = ComponentOn<BoxCollider>("Ground").size.x / 2;
  // Eight headings from 10 to 325 degrees; the offset of 10 keeps them off the axes, so the player
  // also meets the borders at a slant.
  for (int degrees = 10; degrees < 360; degrees += 45) {
    PutPlayerAt(start);
    const Vec3 heading = FromEuler({0, degrees, 0}) * kForward;
    Steer({heading.x, heading.z});
    RunFor(40);
    const Vec3 end = PositionOf(ThePlayer());
    // The height shows that the player has not fallen, the upper bound that something stopped it
    // well before the edge of the ground, and the lower bound that it walked at all.
    EXPECT_NEAR(end.y, start.y, 0.05f) << degrees;
    EXPECT_LT(glm::distance(start, end), reach * 0.7f) << degrees;
    EXPECT_GT(glm::distance(start, end), 5) << degrees;
  }
}

TEST_F(ResortPlayerTest, CannotWalkThroughABuilding) {
  StartWithEveryBuilding();
  int walls = 0;
  for (const Entity building : All<Building>()) {
    const SceneObject* solid = SolidOf(building);
    if (!solid) continue;
    const BoxCollider& box = NotNull(solid->GetComponent<BoxCollider>());
    const Vec3 middle = solid->TransformPoint(box.center);
    PutPlayerAt(building);
    // Steers towards the middle again at each check, so sliding along a wall does not turn the
    // player away from it.
    const auto isInside = [&] {
      const Vec3 way = middle - PositionOf(ThePlayer());
      Steer(Normalized(Vec2(way.x, way.z)));
      return std::abs(way.x) < box.size.x / 2 && std::abs(way.z) < box.size.z / 2;
    };
    EXPECT_FALSE(RunUntil(isInside, 1.5f)) << ObjectOf(building).Name();
    // Distance from the box per axis, negative within its extent. At 2.5 from the middle of a box
    // 4 wide the gap is 0.5, near enough to count as having reached the wall.
    const Vec3 gap = glm::abs(middle - PositionOf(ThePlayer())) - box.size / 2.0f;
    EXPECT_LT(std::max(gap.x, gap.z), 0.6f) << "did not get to " << ObjectOf(building).Name();
    ++walls;
  }
  // Buildings without a solid are skipped, so this keeps the test from passing with hardly
  // anything checked.
  EXPECT_GT(walls, 5);
}

TEST_F(ResortPlayerTest, ABuildingThatComesUpBehindThePlayerLeavesItOnThePayZoneSide) {
  // The first of each pair is bought during the test, the second is already owned at the start.
  const std::pair<KNTag, KNTag> purchases[] = {
      {KNTags::Buildings__Upgrade_Workers, KNTags::Buildings__Changing_Room_3},
      {KNTags::Buildings__Changing_Room_1, KNTags::Buildings__Main_Issue_Zone},
  };
  for (const auto& [key, before] : purchases) {
    SCOPED_TRACE(key._Name());
    Start({.bought = {before}, .task = 40, .cash = 5000});
    const auto isFor = [&](Entity entity) { return entity.Get<Building>().knTag == key; };
    const std::vector<Entity> buildings = All<Building>();
    const Entity building = *std::ranges::find_if(buildings, isFor);
    // Close enough for the payment to go on, but where the walls will appear.
    PutPlayerAt(PositionOf(building) + Vec3(0, 0, 1.05f));  // on the far side of the pay zone
    ASSERT_TRUE(RunUntil([&] { return The<BuildingsService>().IsUnlock(key); }, 20));
    // Gives the player time to be moved out after the walls have come up.
    RunFor(1);

    const SceneObject& solid = NotNull(SolidOf(building));
    const BoxCollider& box = NotNull(solid.GetComponent<BoxCollider>());
    // The face towards the pay zone is the one with the smaller z; the player started beyond it
    // and must end before it.
    const float front = solid.TransformPoint(box.center).z - box.size.z / 2;
    EXPECT_LT(PositionOf(ThePlayer()).z, front);
  }
}

TEST_F(ResortPlayerTest, RaisesNoSandWhileStanding) {
  Start();
  const ParticleSystem& sand = *ThePlayer().Get<BeachWalkVFX>().sandFX;
  Steer({-1, 0});
  RunFor(0.2f);
  EXPECT_TRUE(sand.IsPlaying());
  Steer({});
  RunFrames(2);
  // Waits for the opposite: the run has to time out, so sand raised at any check within that
  // second fails the test.
  EXPECT_FALSE(RunUntil([&] { return sand.IsPlaying(); }, 1));
}

}  // namespace
}  // namespace sandbar
