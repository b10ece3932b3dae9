/*
 * Turns the walkable rectangles and the scene's obstacles into footprints, bakes them into a mesh
 * when the surface is created, and offers that mesh to agents through the roster while the surface
 * is enabled. The bake is not repeated, so an obstacle that moves later leaves its hole where it
 * was.
 */
#include "platform/navigation/nav_mesh_surface.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/roster.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

constexpr float kFarthest = 150;  // from the origin; it bounds the cost of a bake

Footprint FootprintOf(const NavMeshObstacle& obstacle, float margin) {
  const SceneObject& object = obstacle.Object();
  const Vec3 center = object.TransformPoint(obstacle.center);
  // A mirrored object has a negative scale, hence the absolute value. A box of 2 by 1 at scale 1
  // with a margin of 0.3 gets half sizes of 1.3 and 0.8.
  const Vec3 half = glm::abs(obstacle.size * object.WorldScale()) / 2.0f;
  // Only the yaw is kept: a tilted box is cut out as if it stood upright.
  const Vec3 right = FromEuler({0, Yaw(object.Forward()), 0}) * kRight;
  return {{center.x, center.z}, Vec2(half.x, half.z) + margin, {right.x, right.z}};
}

}  // namespace

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::AfterRead(const Reader& reader) const {
  reader.Require(agentRadius >= 0 && agentRadius <= 2, "agentRadius", "it must be from 0 to 2");
  for (const Rect& area : walkable) {
    reader.Require(area.width > 0 && area.height > 0, "walkable", "a rectangle must have a width and a height");
    const float farthest = std::max({-area.x, -area.y, area.x + area.width, area.y + area.height});
    reader.Require(farthest <= kFarthest, "walkable", "a rectangle reaches too far from the origin");
  }
}

void NavMeshSurface::OnCreate() {
  std::vector<Footprint> areas, blocked;
  for (const Rect& area : walkable) areas.push_back({area.Min() + area.Size() / 2.0f, area.Size() / 2.0f});
  for (const auto& root : Object().GetScene().Roots()) {
    root->ForEachInHierarchy(true, [&](SceneObject& object) {
      object.ForEachComponent<NavMeshObstacle>([&](auto& box) { blocked.push_back(FootprintOf(box, agentRadius)); });
    });
  }
  _mesh = NavMesh::Bake(areas, blocked);
  if (!_mesh) Log::Error("The surface on \"" + Object().PathFrom() + "\" has no ground to walk on");
}

void NavMeshSurface::OnEnable() {
  // RunTurn uses the mesh of a listed surface without checking it, so one without a mesh must stay
  // out.
  if (_mesh) Roster<NavMeshSurface>::Join(this);
}

void NavMeshSurface::OnDisable() { Roster<NavMeshSurface>::Leave(this); }

}  // namespace platform
