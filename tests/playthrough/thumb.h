#pragma once

#include "game/features/player/joystick_views.h"

namespace sandbar {

// The one finger with which the automatic player acts. Each call is one frame's worth of touching.
class Thumb {
 public:
  // Pushes the joystick to its rim, so that the avatar walks this way over the ground.
  void Steer(Vec3 direction);
  // Presses a button as soon as nothing covers it; the next call of any kind lets go, which is the click.
  void Tap(const RectTransform& button);
  void Lift();

  // The direction on the screen in which to push for a direction over the ground.
  static Vec2 PushFor(Vec3 direction);

 private:
  enum class State { Lifted, OnJoystick, OnButton };

  void Press(Vec2 position, State state);

  State _state = State::Lifted;
  Vec2 _pressedAt{0};
  Handle<JoystickView> _joystick;
};

}  // namespace sandbar
