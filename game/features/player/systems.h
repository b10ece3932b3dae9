#pragma once

#include "game/features/player/components.h"
#include "game/presentation/camera/rig.h"
#include "game/services/input_service.h"
#include "game/services/player_parameters_service.h"

namespace sandbar {

// Eases the animator's Speed toward how fast each of these characters really moves.
template <class... Markers>
class WalkAnimatorSystem : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<AnimatorRef, With<Markers...>> _characters;
};

void AnimateWalk(Entity character, Animator& animator);

template <class... Markers>
void WalkAnimatorSystem<Markers...>::Tick(SystemGroup&) {
  for (auto [character, animator] : _characters) AnimateWalk(character, *animator.instance);
}

class PlayerAnimatorSystem final : public WalkAnimatorSystem<Player, CharacterControllerRef> {};

// Walks the player as the joystick says, relative to the camera.
class PlayerMovementSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  void Steer(Entity character, const SceneObject& camera);
  void Turn(SceneObject& transform, Vec3 heading, float smoothTime);

  Filter<With<Controllable, Movable, CharacterControllerRef>> _characters;
  CameraRigs _rigs;
  Filter<FocusOnCameraTargetTag> _focusRequests;
  Injected<IInputService> _input;
  Injected<PlayerParametersService> _parameters;
  float _turnVelocity = 0;  // degrees a second
};

class VelocityCalculateSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<Velocity, TransformRef> _movers;
};

}  // namespace sandbar
