#pragma once

#include "platform/physics/collider.h"

namespace platform {

// A capsule that walks. It is blocked by the solid colliders whose layer meets its own, but not by what it carries.
class CharacterController final : public CapsuleCollider {
 public:
  // Moves the object as far as it can, sliding along what is in the way. If something solid has appeared where it
  // stands, it first steps out to the nearest free place.
  void Move(Vec3 motion);
  // Whether the last move left it standing on something.
  bool IsGrounded() const { return _grounded; }

 private:
  bool _grounded = false;
};

}  // namespace platform
