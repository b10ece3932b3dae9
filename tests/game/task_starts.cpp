/*
 * Plays through the task list, setting each task up as a player who has done the earlier ones
 * would meet it, and measures on screen whether the point arrow marks the right goal.
 * ForEachTaskAsItBegins builds a growing save, restarts the game from it and hands task and goal
 * to a visitor. WhatThePointArrowStraysTo turns canvases and models into shapes, projects them to
 * screen outlines and compares distances from the arrow's tip.
 */
#include "tests/game/task_starts.h"

#include <fmt/core.h>

#include <optional>

#include "game/features/changing_room/components.h"
#include "game/features/jet_ski/components.h"
#include "game/features/save/systems.h"
#include "game/presentation/camera/components.h"
#include "game/services/item_service.h"
#include "game/services/parameters_service.h"
#include "game/services/tasks/task_kinds.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/graphics/mesh_renderer.h"

namespace sandbar {
namespace {

// Works on the bounding box along the x and z axes, edges included and height ignored. A shape
// turned on the sand therefore covers somewhat more than its outline. It needs at least one point.
bool Covers(const Shape& shape, Vec3 place) {
  Vec3 low = shape.points[0], high = shape.points[0];
  for (const Vec3& point : shape.points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return place.x >= low.x && place.x <= high.x && place.z >= low.z && place.z <= high.z;
}

// Needs four corners in ring order, so that p[1] and p[3] are the neighbours of p[0]. The cross
// product of those two sides has the area as its length: sides of 2 and 3 give 6.
float AreaOf(const Shape& shape) {
  const std::vector<Vec3>& p = shape.points;
  return glm::length(glm::cross(p[1] - p[0], p[3] - p[0]));
}

}  // namespace

// The corners run round the rectangle from its low corner, never across it, which AreaOf and
// DistanceTo depend on.
std::array<Vec3, 4> CornersOf(const SceneObject& object) {
  const Rect rect = NotNull(object.GetComponent<RectTransform>()).LocalRect();
  const Vec2 low = rect.Min(), high = rect.Min() + rect.Size();
  return {object.TransformPoint({low.x, low.y, 0}), object.TransformPoint({high.x, low.y, 0}),
          object.TransformPoint({high.x, high.y, 0}), object.TransformPoint({low.x, high.y, 0})};
}

std::vector<Shape> DrawnOnTheSand() {
  std::vector<Shape> shapes;
  Scenes::ForEachObject([&](SceneObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (!canvas || !canvas->IsInWorld() || !object.IsActiveInHierarchy()) return;
    // Facing straight up or down gives 1 here, and 0.99 allows a tilt of about eight degrees
    // either way.
    if (std::abs(glm::normalize(object.Forward()).y) < 0.99f) return;  // not lying flat
    const std::array<Vec3, 4> corners = CornersOf(object);
    // The shape is named after the canvas's parent, so canvases under one parent share a name and
    // later count as the same goal.
    shapes.push_back({NotNull(object.Parent()).PathFrom(), {corners.begin(), corners.end()}});
  });
  return shapes;
}

Shape ModelsOf(SceneObject& object) {
  Shape shape{object.PathFrom(), {}};
  object.ForEachInHierarchy(false, [&](const SceneObject& part) {
    const MeshRenderer* renderer = part.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->model) return;
    const Bounds bounds = renderer->WorldBounds();
    for (const int corner : {0, 1, 2, 3, 4, 5, 6, 7}) {
      // The three bits of the number choose the signs of x, y and z, which yields the eight
      // corners of the box. Corner 5, binary 101, gives (1, -1, 1).
      const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      shape.points.push_back(bounds.center + sign * bounds.Extents());
    }
  });
  return shape;
}

// Gives 0 for a point inside the outline and otherwise the distance to its nearest edge. The
// outline must be convex with its corners in ring order, but it may run either way round.
float DistanceTo(Vec2 point, const std::vector<Vec2>& corners) {
  const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  bool left = true, right = true;
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    left = left && side(a, b, point) >= 0;
    right = right && side(a, b, point) <= 0;
    // Clamping keeps the nearest point on the edge and off the line beyond its ends. The lower
    // bound on the divisor prevents a division by zero when two neighbouring corners coincide.
    const float along = glm::clamp(glm::dot(point - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::distance(point, a + along * (b - a)));
  }
  return left || right ? 0 : nearest;
}

Entity TaskStartsTest::Goal() {
  const Entity arrows = All<ArrowsController>().at(0);
  return FindLinked(arrows, arrows.Get<ArrowsController>().currentTargetPackedEntity);
}

const Camera& TaskStartsTest::TheCamera() { return *All<CameraRef>().at(0).Get<CameraRef>().instance; }

void TaskStartsTest::ForEachTaskAsItBegins(const std::function<void(ITask& task, Entity goal)>& visit) {
  Preferences::DeleteAll();
  Preferences::Flush();
  StartAt({});
  const int count = Tasks().GetTaskCount();
  // Copied, not referenced, because each StartAt below replaces the world that this pile belongs
  // to.
  const HasID treasure = PileTagged(KNTags::Stack__Start_Cash_Stack).Get<HasID>();
  PreparedSave save{.cash = 0};
  int employees = 0;
  std::optional<Vec3> ended;
  for (int index = 0; index < count; ++index) {
    save.task = index;
    // Replaced on each pass with the number of employee upgrades so far, while the purchases and
    // player levels further down are added to their lists.
    save.workerLevels = {{KNTags::Upgrade_Parameters__Employee, employees}};
    if (index > 0) SaveService().Save(StackKey(treasure), true);  // taken by the first task
    StartAt(save);
    ITask& task = NotNull(Tasks().GetCurrentTask());
    SCOPED_TRACE(fmt::format("task {} \"{}\"", index, task.GetTitle()));
    // The price is handed over in full, since the arrow does not lead to something that cannot be
    // paid for yet.
    The<ItemService>().Add(KNTags::Items__Cash, PriceOf(task));
    // The cleaning tasks find a goal only where something is dirty, and a fresh start need not
    // offer that.
    if (dynamic_cast<CleanChangingRoomTask*>(&task)) All<ChangingRoom>().at(0).Add<Dirty>();
    if (dynamic_cast<CleanJetSkiTask*>(&task)) All<JetSki>().at(0).Add<Dirty>();
    if (ended) PutPlayerAt(*ended);
    RunFor(3.5f);
    // Standing where the last task ended can complete this one within the 3.5 seconds. The list
    // then points to another task, and the visitor is not called.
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

    // Recorded whether or not the task was visited, so that the next save holds what this task
    // would have left behind.
    if (dynamic_cast<UnlockTask*>(&task)) save.bought.push_back(task.GetTargetTag());
    if (auto* upgrade = dynamic_cast<UpgradePlayerParameterTask*>(&task)) {
      save.playerLevels.emplace_back(upgrade->GetParameterTag(), 1);
    }
    if (dynamic_cast<UnlockEmployeeTask*>(&task)) ++employees;
  }
}

// Gives what is still owed, so a building priced at 100 with 40 paid costs 60. Tasks that buy
// nothing cost 0.
int TaskStartsTest::PriceOf(const ITask& task) {
  if (dynamic_cast<const UnlockTask*>(&task)) {
    const KNTag key = task.GetTargetTag();
    // Both branches need a common type, hence the cast to the shared base. A key that is no
    // building is taken to be a worker.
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

Entity TaskStartsTest::PileTagged(KNTag tag) {
  for (const Entity pile : All<TagRef, Stack>()) {
    if (KNExtensions::HasTag(pile.Get<TagRef>().tags, tag)) return pile;
  }
  throw std::runtime_error("No pile is tagged " + tag._Name());
}

// Of the drawings that cover the goal the smallest is taken, so a zone inside a larger one wins.
// Without any, the goal's own models serve, and without models its bare position, so the result
// has at least one point.
Shape TaskStartsTest::DrawnGoal(Entity goal) {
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

std::vector<Vec2> TaskStartsTest::ScreenOutline(const Shape& shape) {
  std::vector<Vec2> corners;
  for (const Vec3& point : shape.points) corners.emplace_back(OnScreen(point));
  // Four points are already a ring and keep their slant. Other counts, such as the eight corners
  // of each model's box, are reduced to the rectangle around them, starting at its low corner.
  if (corners.size() == 4) return corners;
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}

std::vector<std::string> TaskStartsTest::WhatThePointArrowStraysTo() {
  const Entity target = Goal();  // which may have moved on, as loose cash does
  if (!target || !Arrows().pointArrow->IsActiveInHierarchy()) return {};
  // The arrow's tip is the bottom of what is drawn of it, across from its middle.
  const std::vector<Vec2> arrow = ScreenOutline(ModelsOf(*Arrows().pointArrow));
  const Vec2 seen((arrow[0].x + arrow[2].x) / 2, arrow[0].y);
  const Shape own = DrawnGoal(target);
  const float toOwn = DistanceTo(seen, ScreenOutline(own));
  std::vector<std::string> strays;
  for (const Shape& other : DrawnOnTheSand()) {
    if (other.name == own.name) continue;
    const float toOther = DistanceTo(seen, ScreenOutline(other));
    // A tip inside its own goal's outline is at distance 0, so nothing can be nearer, and a tie
    // does not count as straying either.
    if (toOwn > toOther) {
      strays.push_back(fmt::format("the arrow over {} is {} px from {} and {} px from its goal", own.name, toOther,
                                   other.name, toOwn));
    }
  }
  return strays;
}

}  // namespace sandbar
