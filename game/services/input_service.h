#pragma once

#include <cmath>

#include "game/sandbar.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace sandbar {

NAMED_ENUM(AxisOptions, Both, Horizontal, Vertical)

// The joystick's value: its views write it, and the player's movement reads it. The rim is at a length of 1.
class IInputService : public Tracked {
 public:
  virtual bool IsActive() const = 0;
  virtual void SetActive(bool active) = 0;

  // The input, snapped to -1, 0 or 1 on the axes where that is switched on.
  virtual float Horizontal() const = 0;
  virtual float Vertical() const = 0;
  virtual Vec2 Direction() const = 0;

  // Zero while the service is inactive.
  virtual Vec2 Input() const = 0;
  virtual void SetInput(Vec2 input) = 0;
  // Keeps the input to the chosen axis.
  virtual void FormatInput() = 0;
  // Applies the dead zone and the rim.
  virtual void HandleInput(float magnitude, Vec2 normalised) = 0;

  // The three lengths are stored without their sign.
  virtual float HandleRange() const = 0;
  virtual void SetHandleRange(float range) = 0;
  virtual float DeadZone() const = 0;
  virtual void SetDeadZone(float radius) = 0;
  virtual float MoveThreshold() const = 0;
  virtual void SetMoveThreshold(float threshold) = 0;

  virtual sandbar::AxisOptions AxisOptions() const = 0;
  virtual void SetAxisOptions(sandbar::AxisOptions options) = 0;
  virtual bool SnapX() const = 0;
  virtual void SetSnapX(bool snap) = 0;
  virtual bool SnapY() const = 0;
  virtual void SetSnapY(bool snap) = 0;
};

class InputService final : public IInputService {
 public:
  bool IsActive() const override { return _isActive; }
  void SetActive(bool active) override { _isActive = active; }

  float Horizontal() const override;
  float Vertical() const override;
  Vec2 Direction() const override { return {Horizontal(), Vertical()}; }

  Vec2 Input() const override { return _isActive ? _input : Vec2(0); }
  void SetInput(Vec2 input) override { _input = input; }
  void FormatInput() override;
  void HandleInput(float magnitude, Vec2 normalised) override;

  float HandleRange() const override { return handleRange; }
  void SetHandleRange(float range) override { handleRange = std::abs(range); }
  float DeadZone() const override { return deadZone; }
  void SetDeadZone(float radius) override { deadZone = std::abs(radius); }
  float MoveThreshold() const override { return moveThreshold; }
  void SetMoveThreshold(float threshold) override { moveThreshold = std::abs(threshold); }

  sandbar::AxisOptions AxisOptions() const override { return _axisOptions; }
  void SetAxisOptions(sandbar::AxisOptions options) override { _axisOptions = options; }
  bool SnapX() const override { return _snapX; }
  void SetSnapX(bool snap) override { _snapX = snap; }
  bool SnapY() const override { return _snapY; }
  void SetSnapY(bool snap) override { _snapY = snap; }

 private:
  float Snap(float value, Vec2 otherAxis) const;

  bool _isActive = true;
  float handleRange = 0;
  float deadZone = 0;
  float moveThreshold = 0;
  bool _snapX = false;
  bool _snapY = false;
  sandbar::AxisOptions _axisOptions = sandbar::AxisOptions::Both;
  Vec2 _input{0};
};

}  // namespace sandbar
