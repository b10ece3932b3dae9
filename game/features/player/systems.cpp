/*
 * Steers characters by the stick as seen from the camera, measures how fast objects really moved,
 * and feeds that to the walk animation. Steering stores a move for one frame, while the measured
 * velocity is in units a second and comes from positions. A character that pushes against
 * something and gets nowhere therefore does not animate as walking.
 */
#include "game/features/player/systems.h"

#include "game/data/generated/animator_hash_strings.h"
#include "game/utils/extensions.h"
#include "platform/physics/physics.h"

namespace sandbar {
namespace {

bool IsOnGround(const CharacterController& controller) {
  // The ray runs from the middle of the capsule down to its foot and catches ground that the
  // controller does not report.
  return controller.IsGrounded() ||
         Physics::Raycast(controller.Object().Position() + controller.center, -kUp, controller.height / 2);
}

}  // namespace

void AnimateWalk(Entity character, Animator& animator) {
  AnimatorSettings& settings = character.Get<AnimatorSettings>();
  const float pace = glm::length(character.Get<Velocity>().value) / settings.maxMovementSpeed;
  // Covers a share of the gap each frame: with a smoothness of 10 and a frame of 0.02 seconds, a
  // fifth of it.
  settings.speed = Lerp(settings.speed, pace, Time::Delta() * settings.smoothness);
  animator.SetFloat(AnimatorHashStrings::Speed, settings.speed);
}

void PlayerMovementSystem::Tick(SystemGroup&) {
  // A pending focus request skips the whole tick, so IsMoving and the last velocity stay as they
  // were.
  if (!_focusRequests.IsEmpty()) return;
  for (auto [rig] : _rigs) {
    for (auto [character] : _characters) Steer(character, TransformOf(rig));
  }
}

void PlayerMovementSystem::Steer(Entity character, const SceneObject& camera) {
  CharacterController& controller = *character.Get<CharacterControllerRef>().instance;
  Vec3& velocity = character.Get<Controllable>().velocity;
  const Vec2 stick = _input->Direction();
  const Vec3 direction = Extensions::WithY(stick.x * camera.Right() + stick.y * camera.Forward(), 0);
  // The squared stick length makes small pushes gentler: half a push gives a quarter of the speed.
  const float speed =
      _parameters->GetCurrentUpgradeValue(KNTags::Upgrade_Parameters__Move_Speed) * glm::dot(stick, stick);

  velocity = speed * Extensions::WithY(Normalized(direction), velocity.y) * Time::Delta();
  velocity = IsOnGround(controller) ? Extensions::WithY(velocity, 0) : velocity + Physics::Gravity * Time::Delta();

  // Without a direction there is no heading to turn to, so the character keeps the way it faces.
  if (glm::dot(direction, direction) != 0) {
    character.SafeAdd<IsMoving>();
    Turn(TransformOf(character), velocity, character.Get<Movable>().initialAngularSpeed);
  } else {
    character.Remove<IsMoving>();
  }
  controller.Move(velocity);
}

void PlayerMovementSystem::Turn(SceneObject& transform, Vec3 heading, float smoothTime) {
  const float yaw = ToEuler(transform.Rotation()).y;
  // The goal is put within half a turn of the present yaw: from 350 toward 10 it becomes 370, a
  // turn of 20 degrees and not 340 back.
  const float goal = yaw + DeltaAngle(yaw, Yaw(heading));
  transform.SetRotation(FromEuler({0, SmoothDamp(yaw, goal, _turnVelocity, smoothTime, Time::Delta()), 0}));
}

void VelocityCalculateSystem::Tick(SystemGroup&) {
  if (Time::Delta() <= 0) return;  // no time, no speed to measure
  for (auto [entity, velocity, transform] : _movers) {
    if (!transform.instance->IsActive()) continue;  // in a pool: its next life is measured from where that begins
    const Vec3 position = transform.instance->Position();
    // The first measurement of a life starts from the present position, so it gives zero instead
    // of a leap from the origin.
    if (!std::exchange(velocity.prevPositionInit, true)) velocity.previousPosition = position;
    velocity.value = (position - std::exchange(velocity.previousPosition, position)) / Time::Delta();
  }
}

}  // namespace sandbar
