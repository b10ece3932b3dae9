#include "game/features/pay_zone/clearing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <queue>
#include <set>

#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/convex.h"
#include "platform/physics/physics.h"
#include "platform/scene/layers.h"

namespace sandbar {
namespace {

constexpr float kPaintedHeight = 0.1f;  // what is lower is painted on the sand, as outlines and mats are
constexpr float kGap = 0.02f;           // between the walker and what it is set clear of
constexpr float kFurthest = 3;          // metres beyond the building that are searched for room
constexpr float kSearchStep = 0.05f;

Plot PlotOf(const Bounds& bounds) {
  const Vec3 low = bounds.center - bounds.Extents(), high = bounds.center + bounds.Extents();
  return {Vec2(low.x, low.z), Vec2(high.x, high.z)};
}

Plot PlotOf(const std::array<Vec3, 8>& corners) {
  Plot plot{Vec2(corners[0].x, corners[0].z), Vec2(corners[0].x, corners[0].z)};
  for (const Vec3& corner : corners) {
    plot.min = glm::min(plot.min, Vec2(corner.x, corner.z));
    plot.max = glm::max(plot.max, Vec2(corner.x, corner.z));
  }
  return plot;
}

std::array<Vec3, 8> Corners(const SceneObject& object, Vec3 center, Vec3 size) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) corners[i] = object.TransformPoint(center + BoxCorner(i) * size * 0.5f);
  return corners;
}

// The walk prunes what is switched off, as the building's own flag is about to be switched on.
void VisitActive(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
  visit(object);
  for (const auto& child : object.Children()) {
    if (child->IsActive()) VisitActive(*child, visit);
  }
}

// The unit step along the axis of the sand that leads most that way.
Vec2 AxisToward(Vec2 heading) {
  return std::abs(heading.x) > std::abs(heading.y) ? Vec2(std::copysign(1.0f, heading.x), 0)
                                                   : Vec2(0, std::copysign(1.0f, heading.y));
}

// The unit step along one axis of the sand by which one leaves `plot` toward `front`.
Vec2 WayFrom(const Plot& plot, Vec2 front) {
  const Vec2 beyond(front.x > plot.max.x   ? front.x - plot.max.x
                    : front.x < plot.min.x ? front.x - plot.min.x
                                           : 0,
                    front.y > plot.max.y   ? front.y - plot.max.y
                    : front.y < plot.min.y ? front.y - plot.min.y
                                           : 0);
  if (beyond == Vec2(0)) {
    const Camera* camera = Camera::Main();
    const Vec3 eye = camera ? camera->Object().Position() : Vec3(front.x, 0, front.y) - kForward;
    return AxisToward(Vec2(eye.x, eye.z) - (plot.min + plot.max) * 0.5f);
  }
  return AxisToward(beyond);
}

// Past the side of `plot` that `way` leaves by.
Vec2 Past(const Plot& plot, Vec2 feet, Vec2 way, float radius) {
  const float reach = radius + kGap;
  if (way.x > 0) feet.x = std::max(feet.x, plot.max.x + reach);
  if (way.x < 0) feet.x = std::min(feet.x, plot.min.x - reach);
  if (way.y > 0) feet.y = std::max(feet.y, plot.max.y + reach);
  if (way.y < 0) feet.y = std::min(feet.y, plot.min.y - reach);
  return feet;
}

bool IsUnder(const SceneObject& object, const SceneObject& top) {
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (at == &top) return true;
  }
  return false;
}

// Whether a solid box lies within one of the plots, as the building's own solids do.
bool IsWithin(const Collider& collider, const std::vector<Plot>& plots) {
  const auto* box = dynamic_cast<const BoxCollider*>(&collider);
  if (!box) return false;
  const Plot plot = PlotOf(Corners(box->Object(), box->center, box->size));
  return std::ranges::any_of(plots, [&](const Plot& around) {
    return glm::all(glm::greaterThanEqual(plot.min, around.min - kGap)) &&
           glm::all(glm::lessThanEqual(plot.max, around.max + kGap));
  });
}

// Whether the walker would stand there clear of every solid but its own and those within `passable`.
bool IsFree(const CharacterController& walker, Vec3 feet, const std::vector<Plot>& passable = {}) {
  const SceneObject& object = walker.Object();
  const float scale = object.WorldScale().x, radius = walker.radius * scale;
  // A little above the sand, which it stands on rather than in.
  const Vec3 middle = feet + walker.center * scale + Vec3(0, kGap, 0),
             reach(0, std::max(0.0f, walker.height * scale / 2 - radius), 0);
  std::array<Handle<Collider>, 16> hits;
  const int count =
      Physics::OverlapCapsule(middle - reach, middle + reach, radius, hits, Layers::Meeting(object.Layer()));
  return std::none_of(hits.begin(), hits.begin() + count, [&](const Handle<Collider>& hit) {
    return hit && !hit->isTrigger && !IsUnder(hit->Object(), object) && !IsWithin(*hit, passable);
  });
}

// The nearest place off the plots that the walker can reach from `start` across them alone, so never through another
// solid: a wall, or the edge of the level. None when the plots are walled in all round.
std::optional<Vec2> NearestWayRound(const CharacterController& walker, const std::vector<Plot>& plots, Vec3 start,
                                    const std::function<bool(Vec2)>& isOn) {
  using Cell = std::pair<int, int>;
  const auto at = [&](Cell cell) { return Vec2(start.x, start.z) + Vec2(cell.first, cell.second) * kSearchStep; };
  const auto farther = [](Cell a, Cell b) {
    return a.first * a.first + a.second * a.second > b.first * b.first + b.second * b.second;
  };
  std::priority_queue<Cell, std::vector<Cell>, decltype(farther)> open(farther);
  std::set<Cell> seen{{0, 0}};
  for (open.push({0, 0}); !open.empty();) {
    const Cell cell = open.top();
    open.pop();
    const Vec2 place = at(cell);
    const Vec3 feet(place.x, start.y, place.y);
    if (!IsFree(walker, feet, plots)) continue;
    if (!isOn(place) && IsFree(walker, feet)) return place;
    for (const Cell& step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
      const Cell next{cell.first + step.first, cell.second + step.second};
      if (seen.insert(next).second) open.push(next);
    }
  }
  return std::nullopt;
}

}  // namespace

float Plot::DistanceFrom(Vec2 point) const {
  const Vec2 outside = glm::max(Vec2(0), glm::max(min - point, point - max));
  return std::hypot(outside.x, outside.y);
}

std::vector<Plot> PlotsOf(SceneObject& building, const ObjectsEnabling* linked) {
  std::vector<Plot> plots;
  const float ground = building.Position().y;
  VisitActive(building, [&](SceneObject& object) {
    object.ForEachComponent<MeshRenderer>([&](const MeshRenderer& mesh) {
      const Bounds bounds = mesh.WorldBounds();
      if (bounds.center.y + bounds.size.y / 2 - ground > kPaintedHeight) plots.push_back(PlotOf(bounds));
    });
  });
  if (!linked) return plots;
  for (const ObjectRef part : linked->objectsToEnable) {
    VisitActive(*part, [&](SceneObject& object) {
      object.ForEachComponent<BoxCollider>([&](const BoxCollider& box) {
        if (!box.isTrigger) plots.push_back(PlotOf(Corners(object, box.center, box.size)));
      });
    });
  }
  return plots;
}

void StandClear(CharacterController& walker, const std::vector<Plot>& plots, Vec3 front) {
  SceneObject& object = walker.Object();
  const float radius = walker.radius * object.WorldScale().x;
  const Vec3 start = object.Position();
  const auto isOn = [&](Vec2 feet) {
    return std::ranges::find_if(plots, [&](const Plot& plot) { return plot.DistanceFrom(feet) < radius; });
  };
  Vec2 feet(start.x, start.z);
  auto on = isOn(feet);
  if (on == plots.end()) return;
  // One way for all, so that leaving one part never leads into another part or back.
  const Vec2 way = WayFrom(*on, Vec2(front.x, front.z));
  for (size_t moves = 0; on != plots.end() && moves <= plots.size(); ++moves, on = isOn(feet)) {
    feet = Past(*on, feet, way, radius);
  }
  const auto at = [&](Vec2 place) { return Vec3(place.x, start.y, place.y); };
  for (float further = 0; further <= kFurthest; further += kSearchStep) {
    const Vec2 place = feet + way * further;
    if (isOn(place) == plots.end() && IsFree(walker, at(place))) return object.SetPosition(at(place));
  }
  // No room that way: the nearest room round the building instead, or where it stood when there is none.
  if (const std::optional<Vec2> round =
          NearestWayRound(walker, plots, start, [&](Vec2 place) { return isOn(place) != plots.end(); })) {
    object.SetPosition(at(*round));
  }
}

}  // namespace sandbar
