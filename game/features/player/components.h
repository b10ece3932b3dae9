#pragma once

#include "game/features/component_basics.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"

namespace sandbar {

struct Player {};

// Steered by the joystick.
struct Controllable {
  Vec3 velocity;  // units a frame: the last move
};

struct Movable {
  float initialAngularSpeed = 0;   // the player: seconds that a turn takes; a bot: how fast it turns
  float initialMovementSpeed = 0;  // a buyer's, in units a second
  float stopAngle = 0;             // degrees within which a bot counts as facing its way
  FIELDS(initialAngularSpeed, initialMovementSpeed, stopAngle)
};

struct CharacterControllerRef {
  Handle<CharacterController> instance;
  FIELDS(instance)
};

// Measured from where the object has been.
struct Velocity {
  Vec3 value;  // units a second
  Vec3 previousPosition;
  bool prevPositionInit = false;

  // The jump from the end of one life to the start of the next is no movement.
  void ResetInPool(const Velocity& authored) { *this = authored; }
};

struct AnimatorRef {
  Handle<Animator> instance;
  FIELDS(instance)
};

struct AnimatorSettings {
  float maxMovementSpeed = 1;  // units a second that count as a full walk
  float smoothness = 0;        // a second
  float speed = 0;             // as last sent to the animator
  FIELDS(maxMovementSpeed, smoothness)

  void AfterRead(const Reader& reader) const {
    reader.Require(maxMovementSpeed >= 0.01f, "maxMovementSpeed", "too small");
  }
};

// The player is steering.
struct IsMoving : IKNPoolRemove {};

}  // namespace sandbar
