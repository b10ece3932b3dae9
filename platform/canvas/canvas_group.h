#pragma once

#include "platform/canvas/touches.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Fades everything on and below its object, and decides whether that takes touches.
class CanvasGroup : public Component, public ITouchFilter {
 public:
  float alpha = 1;
  bool interactable = true;   // off: buttons and toggles ignore touches, but still stop them
  bool blocksTouches = true;  // off: touches pass through to what lies beneath
  FIELDS(alpha, interactable, blocksTouches)

  // Sets both switches. Touches that are held on something which this covers or lets go of end in the next frame.
  void SetTouchable(bool touchable);

  bool IsTouchedAt(Vec2, const Camera*) const override { return blocksTouches || !IsActiveAndEnabled(); }

  // What the group on this one object contributes; 1 without one.
  static float AlphaOf(const SceneObject& object);
  // Whether every group on and above the object is interactable.
  static bool AllowsInteraction(const SceneObject& object);
};

}  // namespace platform
