#pragma once

#include <optional>
#include <span>

#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace platform {

struct RaycastHit {
  Handle<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

// Questions about the enabled colliders, as they lie at this moment. None allocates. Those that fill a buffer return
// how many hits they wrote, and leave out what does not fit.
class Physics {
 public:
  static inline const Vec3 Gravity{0, -9.81f, 0};

  // Triggers are found too. The box is aligned with the world's axes.
  static int OverlapBox(Vec3 center, Vec3 halfExtents, std::span<Handle<Collider>> hits, LayerMask layers = {});
  static int OverlapSphere(Vec3 center, float radius, std::span<Handle<Collider>> hits, LayerMask layers = {});
  static int OverlapCapsule(Vec3 point1, Vec3 point2, float radius, std::span<Handle<Collider>> hits,
                            LayerMask layers = {});

  // A ray passes through triggers, and through a collider that it starts inside. This one gives the nearest hit.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = {});
  // One hit for each collider, not sorted by distance.
  static int RaycastAll(Vec3 origin, Vec3 direction, float length, std::span<RaycastHit> hits, LayerMask layers = {});
};

}  // namespace platform
