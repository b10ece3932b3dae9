/*
 * Shapes the joystick's raw value for its readers: dead zone, rim, axis limit and optional
 * snapping.
 */
#include "game/services/input_service.h"

namespace sandbar {

float InputService::Horizontal() const { return _snapX ? Snap(Input().x, {0, 1}) : Input().x; }

float InputService::Vertical() const { return _snapY ? Snap(Input().y, {1, 0}) : Input().y; }

void InputService::FormatInput() {
  _input = Input();
  if (_axisOptions == AxisOptions::Horizontal) _input.y = 0;
  if (_axisOptions == AxisOptions::Vertical) _input.x = 0;
}

void InputService::HandleInput(float magnitude, Vec2 normalised) {
  if (!_isActive || magnitude <= deadZone) {
    _input = Vec2(0);
  } else if (magnitude > 1) {
    _input = normalised;
  }
}

// An input of (1, 0.3) lies about 17 degrees from the x axis. That is under 22.5, so Vertical
// snaps to 0, while Horizontal, about 73 degrees from the y axis, snaps to 1.
float InputService::Snap(float value, Vec2 otherAxis) const {
  constexpr float kHalfSector = 22.5f;  // degrees: there are eight directions
  const float angle = AngleBetween(Vec3(Input(), 0), Vec3(otherAxis, 0));
  const bool alongOtherAxis = angle < kHalfSector || angle > 180 - kHalfSector;
  return _axisOptions == AxisOptions::Both && alongOtherAxis ? 0 : glm::sign(value);
}

}  // namespace sandbar
