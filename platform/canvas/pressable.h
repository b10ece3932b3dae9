#pragma once

#include "platform/canvas/touches.h"

namespace platform {

// What buttons and toggles share: it shrinks a little under a finger, and acts when the finger is lifted on it.
class Pressable : public Component, public ITouchHandler {
 public:
  bool interactable = true;
  float pressedScale = 0.92f;
  FIELDS(interactable, pressedScale)

  bool IsInteractable() const;

  void OnTouchDown(Vec2 position) override;
  void OnTouchUp(Vec2 position) override;
  void OnTouchCancel(Vec2) override { SetPressed(false); }

 protected:
  virtual void OnClicked() = 0;

 private:
  void SetPressed(bool pressed);

  bool _pressed = false;
  Vec3 _restScale{1};
};

}  // namespace platform
