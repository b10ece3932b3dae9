// When a task begins, its goal can be found from what the screen shows, whatever the screen's shape: the goal lies
// whole in the part of the screen that the interface leaves free, or the camera goes to show it there, or the
// direction arrow leads to it. A marker over a goal is taken for the nearest thing drawn on the sand, so that must be
// the goal itself.
#include <algorithm>
#include <functional>
#include <iostream>
#include <numeric>
#include <optional>

#include "framework/tags/kn_tag.h"
#include "game/features/changing_room/components.h"
#include "game/features/common/components.h"
#include "game/features/jet_ski/components.h"
#include "game/features/save/systems.h"
#include "game/features/stack/components.h"
#include "game/presentation/camera/components.h"
#include "game/presentation/guidance/components.h"
#include "game/services/item_service.h"
#include "game/services/parameters_service.h"
#include "game/services/task_service.h"
#include "game/services/tasks/task_kinds.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/screen.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "tests/game/resort_test.h"

namespace sandbar {
namespace {

const glm::ivec2 kScreens[] = {{540, 960}, {412, 960}, {720, 1680}, {1280, 720}};

// Something drawn in the world, as the points that bound it.
struct Shape {
  std::string name;
  std::vector<Vec3> points;
};

std::array<Vec3, 4> CornersOf(const SceneObject& object) {
  const Rect rect = NotNull(object.GetComponent<RectTransform>()).LocalRect();
  const Vec2 low = rect.Min(), high = rect.Min() + rect.Size();
  return {object.TransformPoint({low.x, low.y, 0}), object.TransformPoint({high.x, low.y, 0}),
          object.TransformPoint({high.x, high.y, 0}), object.TransformPoint({low.x, high.y, 0})};
}

// The outlines and labels that lie on the sand now.
std::vector<Shape> DrawnOnTheSand() {
  std::vector<Shape> shapes;
  Scenes::ForEachObject([&](SceneObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (!canvas || !canvas->IsInWorld() || !object.IsActiveInHierarchy()) return;
    if (std::abs(glm::normalize(object.Forward()).y) < 0.99f) return;  // not lying flat
    const std::array<Vec3, 4> corners = CornersOf(object);
    shapes.push_back({NotNull(object.Parent()).PathFrom(), {corners.begin(), corners.end()}});
  });
  return shapes;
}

bool Covers(const Shape& shape, Vec3 place) {
  Vec3 low = shape.points[0], high = shape.points[0];
  for (const Vec3& point : shape.points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return place.x >= low.x && place.x <= high.x && place.z >= low.z && place.z <= high.z;
}

float AreaOf(const Shape& shape) {
  const std::vector<Vec3>& p = shape.points;
  return glm::length(glm::cross(p[1] - p[0], p[3] - p[0]));
}

// The box round every model below the object.
Shape ModelsOf(SceneObject& object) {
  Shape shape{object.PathFrom(), {}};
  object.ForEachInHierarchy(false, [&](const SceneObject& part) {
    const MeshRenderer* renderer = part.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->model) return;
    const Bounds bounds = renderer->WorldBounds();
    for (const int corner : {0, 1, 2, 3, 4, 5, 6, 7}) {
      const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      shape.points.push_back(bounds.center + sign * bounds.Extents());
    }
  });
  return shape;
}

Rect ScreenRectOf(const std::string& path) {
  SceneObject* found = nullptr;
  Scenes::ForEachObject([&](SceneObject& object) {
    if (!found && object.IsActiveInHierarchy() && object.GetComponent<RectTransform>() &&
        object.PathFrom().ends_with(path)) {
      found = &object;
    }
  });
  const std::array<Vec3, 4> corners = CornersOf(NotNull(found));
  const Vec2 low = glm::min(Vec2(corners[0]), Vec2(corners[2])), high = glm::max(Vec2(corners[0]), Vec2(corners[2]));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// How far a point on the screen is from a convex shape whose corners go round it in order; 0 inside.
float DistanceTo(Vec2 point, const std::vector<Vec2>& corners) {
  const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  bool left = true, right = true;
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    left = left && side(a, b, point) >= 0;
    right = right && side(a, b, point) <= 0;
    const float along = glm::clamp(glm::dot(point - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::distance(point, a + along * (b - a)));
  }
  return left || right ? 0 : nearest;
}

class GoalsInSightTest : public ResortTest {
 protected:
  static TaskService& Tasks() { return The<TaskService>(); }
  static const ArrowsController& Arrows() { return All<ArrowsController>().at(0).Get<ArrowsController>(); }
  static Entity Goal() {
    const Entity arrows = All<ArrowsController>().at(0);
    return FindLinked(arrows, arrows.Get<ArrowsController>().currentTargetPackedEntity);
  }
  static const Camera& TheCamera() { return *All<CameraRef>().at(0).Get<CameraRef>().instance; }
  static Vec3 OnScreen(Vec3 world) { return TheCamera().WorldToScreenPoint(world); }

  // Each task of the level, begun as it would be in play: with what the tasks before it bought and upgraded, the
  // cash that its goal asks for, and the player where the task before it ended, under a camera that has caught up.
  // `goal` is what the arrows lead to, and false when there is nothing.
  void ForEachTaskAsItBegins(const std::function<void(ITask& task, Entity goal)>& visit) {
    Preferences::DeleteAll();
    Preferences::Flush();
    Start();
    const int count = Tasks().GetTaskCount();
    const HasID treasure = PileTagged(KNTags::Stack__Start_Cash_Stack).Get<HasID>();
    PreparedSave save{.cash = 0};
    int employees = 0;
    std::optional<Vec3> ended;
    for (int index = 0; index < count; ++index) {
      save.task = index;
      save.workerLevels = {{KNTags::Upgrade_Parameters__Employee, employees}};
      if (index > 0) SaveService().Save(StackKey(treasure), true);  // taken by the first task
      Start(save);
      ITask& task = NotNull(Tasks().GetCurrentTask());
      SCOPED_TRACE(fmt::format("task {} \"{}\"", index, task.GetTitle()));
      The<ItemService>().Add(KNTags::Items__Cash, PriceOf(task));
      if (dynamic_cast<CleanChangingRoomTask*>(&task)) All<ChangingRoom>().at(0).Add<Dirty>();
      if (dynamic_cast<CleanJetSkiTask*>(&task)) All<JetSki>().at(0).Add<Dirty>();
      if (ended) PutPlayerAt(*ended);
      RunFor(3.5f);
      if (Tasks().GetCurrentTask() == &task) {
        const Entity goal = Goal();
        if (goal) ended = PositionOf(goal);
        if (const auto* fetch = dynamic_cast<const TakeObjectsFromGeneratorTask*>(&task)) {
          ended = PositionOf(PileTagged(fetch->GetTargetStackTag()));  // where the carried things are put down
        }
        visit(task, goal);
      } else {
        ++tasksDoneWhereTheLastEnded;  // by standing there, so that its goal needed no finding
      }

      if (dynamic_cast<UnlockTask*>(&task)) save.bought.push_back(task.GetTargetTag());
      if (auto* upgrade = dynamic_cast<UpgradePlayerParameterTask*>(&task)) {
        save.playerLevels.emplace_back(upgrade->GetParameterTag(), 1);
      }
      if (dynamic_cast<UnlockEmployeeTask*>(&task)) ++employees;
    }
  }

  static int PriceOf(const ITask& task) {
    if (dynamic_cast<const UnlockTask*>(&task)) {
      const KNTag key = task.GetTargetTag();
      UnlockablesService& seller = The<BuildingsService>().HasElement(key)
                                       ? static_cast<UnlockablesService&>(The<BuildingsService>())
                                       : The<WorkersService>();
      return seller.GetCosts(key) - seller.GetPaids(key);
    }
    if (const auto* upgrade = dynamic_cast<const UpgradeTask*>(&task)) {
      return upgrade->Service().GetNextUpgradePrice(upgrade->GetParameterTag());
    }
    return 0;
  }

  static Entity PileTagged(KNTag tag) {
    for (const Entity pile : All<TagRef, Stack>()) {
      if (KNExtensions::HasTag(pile.Get<TagRef>().tags, tag)) return pile;
    }
    throw std::runtime_error("No pile is tagged " + tag._Name());
  }

  int tasksDoneWhereTheLastEnded = 0;

  // Runs `check` on each shape of screen, each after a frame laid out for it.
  void OnEachScreen(const std::function<void(glm::ivec2 size)>& check) {
    for (const glm::ivec2& size : kScreens) {
      SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
      Screen::Current() = {.width = size.x, .height = size.y, .reportedSafeArea = {}};
      RunFrames(2);
      check(size);
    }
    Screen::Current() = {};
    RunFrames(2);
  }

  // Where the goal is to be reached: the smallest outline on the sand round it, or else its models, or else its place.
  static Shape DrawnGoal(Entity goal) {
    const Vec3 place = PositionOf(goal);
    std::optional<Shape> best;
    for (const Shape& shape : DrawnOnTheSand()) {
      if (Covers(shape, place) && (!best || AreaOf(shape) < AreaOf(*best))) best = shape;
    }
    if (best) return *best;
    Shape models = ModelsOf(ObjectOf(goal));
    if (models.points.empty()) models.points.push_back(place);
    return models;
  }

  // Empty when the whole shape shows on the screen and nothing of the interface lies over it, or else what hides or
  // cuts it: the task card, or a card of the top row.
  static std::string WhatHides(const Shape& shape) {
    const Vec2 screen = Screen::Current().Size();
    std::set<std::string> faults;
    Vec2 low(std::numeric_limits<float>::max()), high(-low);
    for (const Vec3& point : shape.points) {
      const Vec3 seen = OnScreen(point);
      if (seen.z <= 0) faults.insert("behind the camera");
      low = glm::min(low, Vec2(seen));
      high = glm::max(high, Vec2(seen));
    }
    if (low.x < 0) faults.insert("past the left edge");
    if (high.x > screen.x) faults.insert("past the right edge");
    if (low.y < 0) faults.insert("past the bottom edge");
    if (high.y > screen.y) faults.insert("past the top edge");
    for (const char* card : {"Card", "Settings", "Level", "Wallet"}) {
      const Rect over = ScreenRectOf(std::string("Safe Area/") + card);
      if (low.x < over.x + over.width && high.x > over.x && low.y < over.y + over.height && high.y > over.y) {
        faults.insert(fmt::format("under the {}", card));
      }
    }
    return fmt::format("{}", fmt::join(faults, ", "));
  }

  static std::vector<Vec2> ScreenOutline(const Shape& shape) {
    std::vector<Vec2> corners;
    for (const Vec3& point : shape.points) corners.emplace_back(OnScreen(point));
    if (corners.size() == 4) return corners;
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2& corner : corners) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
    return {low, {high.x, low.y}, high, {low.x, high.y}};
  }

  // Focuses the camera as the task card does, and waits until the focus is about to end.
  void Focus(const ITask& task) {
    Broadcast(KNEvents::Game__Focus_Camera_Target, task.GetTargetTag(), 1.5f);
    RunFor(1.4f);
  }
  void LetTheCameraReturn() { RunFor(3.5f); }
};

TEST_F(GoalsInSightTest, EachTaskBeginsWithItsGoalInTheFreePartOfTheScreenOrShownOrLedTo) {
  int goals = 0, goalless = 0, free = 0, arrowed = 0, shown = 0, failed = 0;
  ForEachTaskAsItBegins([&](ITask& task, Entity goal) {
    if (!goal) {
      ++goalless;  // as the earning task has while no cash lies about
      return;
    }
    ++goals;
    const Shape drawn = DrawnGoal(goal);
    OnEachScreen([&](glm::ivec2) {
      if (task.NeedAutofocusCamera()) {
        // The card sends the camera there as the task begins, and that must show it whole.
        Focus(task);
        const std::string hidden = WhatHides(drawn);
        LetTheCameraReturn();
        EXPECT_EQ(hidden, "") << drawn.name << " is not whole in the free part of the screen while the camera shows it";
        ++(hidden.empty() ? shown : failed);
        return;
      }
      const std::string hidden = WhatHides(drawn);
      if (hidden.empty()) return void(++free);
      if (Arrows().directionArrow->IsActive()) return void(++arrowed);
      ADD_FAILURE() << drawn.name << " is " << hidden << ", and no arrow leads to it";
      ++failed;
    });
  });
  std::cout << fmt::format(
      "{} goals on {} screens: {} in the free area, {} led to, {} shown by the camera, {} lost; {} tasks without a "
      "goal, {} done where the one before ended\n",
      goals, std::size(kScreens), free, arrowed, shown, failed, goalless, tasksDoneWhereTheLastEnded);
  EXPECT_GT(goals, 40);
}

TEST_F(GoalsInSightTest, APointArrowIsNearerOnTheScreenToItsOwnGoalThanToAnyOtherZone) {
  int views = 0;
  ForEachTaskAsItBegins([&](ITask&, Entity goal) {
    if (!goal) return;
    const auto check = [&](glm::ivec2) {
      const Entity target = Goal();  // which may have moved on, as loose cash does
      if (!target || !Arrows().pointArrow->IsActiveInHierarchy()) return;
      ++views;
      // The arrow's tip is the bottom of what is drawn of it, across from its middle.
      const std::vector<Vec2> arrow = ScreenOutline(ModelsOf(*Arrows().pointArrow));
      const Vec2 seen((arrow[0].x + arrow[2].x) / 2, arrow[0].y);
      const Shape own = DrawnGoal(target);
      const float toOwn = DistanceTo(seen, ScreenOutline(own));
      for (const Shape& other : DrawnOnTheSand()) {
        if (other.name == own.name) continue;
        const float toOther = DistanceTo(seen, ScreenOutline(other));
        EXPECT_LE(toOwn, toOther) << "the arrow over " << own.name << " is " << toOther << " px from " << other.name
                                  << " and " << toOwn << " px from its goal";
      }
    };
    OnEachScreen(check);
    PutPlayerAt(PositionOf(goal) + Vec3(0, 0, -2.5f));  // as it walks up to it
    RunFor(3.5f);
    OnEachScreen(check);
  });
  std::cout << fmt::format("{} views with the point arrow shown\n", views);
  EXPECT_GT(views, 100);
}

}  // namespace
}  // namespace sandbar
