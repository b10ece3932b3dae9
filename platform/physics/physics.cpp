/*
 * Answers spatial questions in two stages: CollisionWorld picks the colliders whose extents come
 * near, and Measure or Sweep then tests their real shapes. A ray is swept as a single point
 * without a radius. The query shapes only borrow their points from the caller's locals, which is
 * enough because each search ends before the function returns.
 */
#include "platform/physics/physics.h"

#include <array>

#include "platform/physics/collision_world.h"

namespace platform {
namespace {

constexpr float kRayClearance = 1e-4f;  // a ray stops this short of a surface, where that still has a normal

int Overlap(const Convex& shape, std::span<Handle<Collider>> hits, LayerMask layers) {
  size_t count = 0;
  CollisionWorld::Current().ForEachNear(shape.GetExtent(), layers, [&](Collider& collider, const Convex& other) {
    // Touching counts as overlapping. Once the buffer is full, the remaining colliders are no
    // longer measured.
    if (count < hits.size() && Measure(shape, other).distance <= 0) hits[count++] = collider;
  });
  return static_cast<int>(count);
}

void ForEachHit(Vec3 origin, Vec3 direction, float length, LayerMask layers, auto&& visit) {
  const Convex start{{&origin, 1}};
  // A negative length becomes a motion of zero, for which Sweep finds no impact.
  const Vec3 ray = Normalized(direction) * std::max(length, 0.0f);
  const Extent reach = start.GetExtent().Swept(ray).Grown(kRayClearance);
  CollisionWorld::Current().ForEachNear(reach, layers, [&](Collider& collider, const Convex& shape) {
    if (collider.isTrigger) return;
    const std::optional<Impact> impact = Sweep(start, ray, shape, kRayClearance);
    // Sweep itself rejects a start deep inside. This rejects one within the radius: 0.2 from the
    // centre of a sphere of radius 0.5, the distance is -0.3. A start just outside the surface
    // still counts.
    if (!impact || (impact->fraction == 0 && impact->gap.distance <= 0)) return;
    visit(RaycastHit{collider, impact->gap.point, impact->gap.normal, glm::distance(origin, impact->gap.point)});
  });
}

}  // namespace

int Physics::OverlapBox(Vec3 center, Vec3 halfExtents, std::span<Handle<Collider>> hits, LayerMask layers) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) corners[i] = center + BoxCorner(i) * halfExtents;
  return Overlap({corners}, hits, layers);
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Handle<Collider>> hits, LayerMask layers) {
  return Overlap({{&center, 1}, radius}, hits, layers);
}

int Physics::OverlapCapsule(Vec3 point1, Vec3 point2, float radius, std::span<Handle<Collider>> hits,
                            LayerMask layers) {
  const std::array ends = {point1, point2};
  return Overlap({ends, radius}, hits, layers);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  ForEachHit(origin, direction, length, layers, [&](const RaycastHit& hit) {
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  });
  return nearest;
}

int Physics::RaycastAll(Vec3 origin, Vec3 direction, float length, std::span<RaycastHit> hits, LayerMask layers) {
  size_t count = 0;
  ForEachHit(origin, direction, length, layers, [&](const RaycastHit& hit) {
    // The buffer fills in the order of the world's lists, so when it is too small the nearest hit
    // may be among those left out.
    if (count < hits.size()) hits[count++] = hit;
  });
  return static_cast<int>(count);
}

}  // namespace platform
