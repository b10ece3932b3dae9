/*
 * Turns a collider's fields into points and a radius in the world. Each subclass supplies these
 * through Outline, and Place stores them with the extent that CollisionWorld tests first. The
 * world lists plain pointers, so a collider is placed before it is added and must be removed
 * before it goes away.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/collision_world.h"

namespace platform {
namespace {

// A radius that stays round grows with the object's greatest scale.
float RoundRadius(const SceneObject& object, float radius) {
  const Vec3 scale = glm::abs(object.WorldScale());
  return radius * std::max({scale.x, scale.y, scale.z});
}

}  // namespace

void Collider::OnEnable() {
  _hasBody = Object().GetComponentInParent<Rigidbody>() != nullptr;
  Place();
  CollisionWorld::Current().Add(*this);
}

void Collider::OnDisable() { CollisionWorld::Current().Remove(*this); }

// `_moved` stays set until the next step has searched for pairs, even if a query has placed the
// collider in the meantime.
void Collider::Place() {
  _poseVersion = Object().PoseVersion();
  _moved = true;
  _points.clear();
  _radius = Outline(_points);
  _extent = Convex{_points, _radius}.GetExtent();
}

float BoxCollider::Outline(std::vector<Vec3>& points) const {
  for (int i = 0; i < 8; ++i) points.push_back(Object().TransformPoint(center + BoxCorner(i) * size * 0.5f));
  return 0;
}

void SphereCollider::AfterRead(const Reader& reader) const {
  reader.Require(radius >= 0, "radius", "it cannot be negative");
}

float SphereCollider::Outline(std::vector<Vec3>& points) const {
  points.push_back(Object().TransformPoint(center));
  return RoundRadius(Object(), radius);
}

void CapsuleCollider::AfterRead(const Reader& reader) const {
  reader.Require(radius > 0, "radius", "it must be above 0");
  reader.Require(height >= 0, "height", "it cannot be negative");
}

float CapsuleCollider::Outline(std::vector<Vec3>& points) const {
  const Vec3 scale = glm::abs(Object().WorldScale());
  const float worldRadius = radius * std::max(scale.x, scale.z);
  const Vec3 middle = Object().TransformPoint(center);
  // With height 2, radius 0.5 and a scale of 2 along y, the ends lie 2 * 2 / 2 - 0.5 = 1.5 from
  // the middle. When the radius exceeds half the height, both ends fall on the middle and the
  // shape is a sphere.
  const Vec3 toEnd = Object().Up() * std::max(height * scale.y / 2 - worldRadius, 0.0f);
  points.insert(points.end(), {middle - toEnd, middle + toEnd});
  return worldRadius;
}

void ConvexCollider::AfterRead(const Reader& reader) const {
  reader.Require(!points.empty(), "points", "there must be at least one");
  reader.Require(radius >= 0, "radius", "it cannot be negative");
}

float ConvexCollider::Outline(std::vector<Vec3>& outline) const {
  for (const Vec3& point : points) outline.push_back(Object().TransformPoint(point));
  return RoundRadius(Object(), radius);
}

}  // namespace platform
