// Colliders have no dynamics: they go where their objects are put, and tell of what they touch. Two of them notice
// each other when their objects' layers meet. If either is a trigger, the components of both objects, enabled or not,
// get OnOverlapBegin, then OnOverlapStay at each later step, and OnOverlapEnd. If both are solid and either belongs to
// a Rigidbody, they get the OnContact hooks instead. When a collider is disabled or destroyed, the end is told at once.
#pragma once

#include <vector>

#include "platform/physics/convex.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Two solid colliders that touch, as one of them sees it.
struct Contact {
  Handle<Collider> collider;  // the other
  Vec3 point{0};
  Vec3 normal{0};  // away from the other; zero when they are deep inside each other
};

// Makes the solid colliders on and below its object report their contacts.
class Rigidbody final : public Component {};

// A shape is in its object's space. A change to its fields is noticed when it is next enabled or moved.
class Collider : public Component {
 public:
  bool isTrigger = false;
  FIELDS(isTrigger)

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Adds the points of the shape in the world, and returns its radius there.
  virtual float Outline(std::vector<Vec3>& points) const = 0;
  // Where it is now.
  Convex Shape() {
    Follow();
    return {_points, _radius};
  }

 private:
  friend class CollisionWorld;

  void Follow() {
    if (_poseVersion != Object().PoseVersion()) Place();
  }
  void Place();

  Extent _extent;
  uint32_t _poseVersion = 0;
  bool _moved = false;  // since the last step
  bool _hasBody = false;
  float _radius = 0;
  std::vector<Vec3> _points;
};

class BoxCollider final : public Collider {
 public:
  Vec3 center{0};
  Vec3 size{1};
  FIELDS_AFTER(Collider, center, size)

 private:
  float Outline(std::vector<Vec3>& points) const override;
};

// It stays round: its radius grows with the object's greatest scale.
class SphereCollider final : public Collider {
 public:
  Vec3 center{0};
  float radius = 0.5f;
  FIELDS_AFTER(Collider, center, radius)
  void AfterRead(const Reader& reader) const;

 private:
  float Outline(std::vector<Vec3>& points) const override;
};

// Along its object's y axis.
class CapsuleCollider : public Collider {
 public:
  Vec3 center{0};
  float radius = 0.5f;
  float height = 2;  // from tip to tip
  FIELDS_AFTER(Collider, center, radius, height)
  void AfterRead(const Reader& reader) const;

 private:
  float Outline(std::vector<Vec3>& points) const override;
};

// The convex hull of its points, grown all round by its radius. The hull takes any scale, also one that flattens it;
// the radius stays round, and grows with the object's greatest scale.
class ConvexCollider final : public Collider {
 public:
  std::vector<Vec3> points{Vec3(0)};
  float radius = 0;
  FIELDS_AFTER(Collider, points, radius)
  void AfterRead(const Reader& reader) const;

 private:
  float Outline(std::vector<Vec3>& outline) const override;
};

}  // namespace platform
