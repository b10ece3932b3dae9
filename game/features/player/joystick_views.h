#pragma once

#include "framework/core/kn_view.h"
#include "game/services/input_service.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/touches.h"

namespace sandbar {

// Measures the touches on its rectangle for the input service. The kinds differ in where the base sits.
class JoystickView : public KNView, public ITouchHandler {
 public:
  bool noGraphicMode = false;  // a base that comes and goes stays hidden
  float handleRange = 1;       // radii that the knob travels
  float deadZone = 0;          // radii
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
  Handle<RectTransform> background;  // the base; half its size is the radius
  Handle<RectTransform> handle;      // the knob
  FIELDS(noGraphicMode, handleRange, deadZone, axisOptions, snapX, snapY, background, handle)

  void OnTouchDown(Vec2 position) override { OnTouchDrag(position); }
  void OnTouchUp(Vec2 position) override;
  void OnTouchDrag(Vec2 position) override;

 protected:
  JoystickView() = default;

  void Init() override;
  virtual void HandleInput(float magnitude, Vec2 normalized, Vec2 radius, const Camera* camera);
  // The anchored position that puts the base at a point of the screen.
  Vec2 ScreenPointToAnchoredPosition(Vec2 position) const;

  KNInject<IInputService> inputService{this};

 private:
  // Null unless the canvas stands before a camera.
  const Camera* ScreenCamera() const;

  Handle<RectTransform> baseRect;
  Handle<Canvas> canvas;
  Handle<const Camera> cam;  // the screen camera of the last drag; none before the first
};

// Its base stays where it was authored.
class FixedJoystickView final : public JoystickView {};

// Its base appears where the touch begins.
class FloatingJoystickView : public JoystickView {
 public:
  void OnTouchDown(Vec2 position) override;
  void OnTouchUp(Vec2 position) override;
  void OnTouchDrag(Vec2 position) override;

 protected:
  void Init() override;
};

// Its base also follows a finger that goes too far from it.
class DynamicJoystickView final : public FloatingJoystickView {
 public:
  float moveThreshold = 1;  // radii
  FIELDS_AFTER(FloatingJoystickView, moveThreshold)

 private:
  void Init() override;
  void HandleInput(float magnitude, Vec2 normalized, Vec2 radius, const Camera* camera) override;
};

}  // namespace sandbar
