/*
 * Turns the wish to walk or to press a button into touches by a single finger. The state says what
 * the finger rests on, and changing from one thing to another spends a call on lifting it first.
 * Steer and Tap therefore have to be called again in each frame until they take effect.
 */
#include "tests/playthrough/thumb.h"

#include "game/presentation/camera/rig.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/core/screen.h"
#include "tests/playthrough/resort.h"

namespace sandbar {
namespace {

// The handler that a touch here would reach; null when there is none.
ITouchHandler* HandlerAt(Vec2 position) {
  const Graphic* graphic = Touches::GraphicAt(position);
  return graphic ? graphic->Object().GetComponentInParent<ITouchHandler>() : nullptr;
}

}  // namespace

// The camera looks down, so a push up the screen moves the avatar less than one across it.
Vec2 Thumb::PushFor(Vec3 direction) {
  const SceneObject& camera = TransformOf(CameraRigs(resort::TheWorld()).First());
  const Vec3 ahead(camera.Forward().x, 0, camera.Forward().z);
  // Dividing by the squared length undoes the foreshortening. With the camera 60 degrees down,
  // `ahead` is 0.5 long, so a unit step forward gives 0.5 / 0.25 = 2, against 1 for a step
  // sideways.
  return Normalized(Vec2(glm::dot(direction, camera.Right()), glm::dot(direction, ahead) / glm::dot(ahead, ahead)));
}

void Thumb::Steer(Vec3 direction) {
  // No input while the finger is down means that the joystick has lost the touch. Lifting lets the
  // next call press afresh.
  const bool slippedOff = _state == State::OnJoystick && resort::The<IInputService>().Input() == Vec2(0);
  if (_state == State::OnButton || slippedOff) return Lift();
  if (_state == State::Lifted) {
    const Vec2 rest = Screen::Current().Size() * Vec2(0.5f, 0.2f);
    // If something else covers the spot, the cast gives null and no touch is made in this frame.
    _joystick = dynamic_cast<JoystickView*>(HandlerAt(rest));
    if (!_joystick) return;
    Press(rest, State::OnJoystick);
  }
  const float scale = _joystick->Object().GetComponentInParent<Canvas>()->ScaleFactor();
  // Half the background's size reaches the rim, and the canvas scale turns it into pixels: 200
  // units at a scale of 2 make a push of 200.
  Touches::Move(_pressedAt + PushFor(direction) * _joystick->background->Size() * 0.5f * scale);
}

void Thumb::Tap(const RectTransform& button) {
  if (_state != State::Lifted) return Lift();
  const Vec2 center = button.ScreenCenter();
  if (HandlerAt(center) == button.Object().GetComponent<ITouchHandler>()) Press(center, State::OnButton);
}

void Thumb::Lift() {
  // The exchange makes a second call harmless, as the touch ends only once.
  if (std::exchange(_state, State::Lifted) != State::Lifted) Touches::Up(_pressedAt);
}

void Thumb::Press(Vec2 position, State state) {
  Touches::Down(position);
  _pressedAt = position;
  _state = state;
}

}  // namespace sandbar
