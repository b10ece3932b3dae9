/*
 * Answers for the groups on objects, where a disabled group counts as none. AlphaOf looks at one
 * object and leaves the multiplying to its caller, while AllowsInteraction climbs through the
 * parents itself.
 */
#include "platform/canvas/canvas_group.h"

namespace platform {

void CanvasGroup::SetTouchable(bool touchable) {
  interactable = blocksTouches = touchable;
  Touches::ReviewHeld();
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
  const auto* group = object.GetComponent<CanvasGroup>();
  return group && group->IsEnabled() ? Clamp01(group->alpha) : 1;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  const auto* group = object.GetComponent<CanvasGroup>();
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !object.Parent() || AllowsInteraction(*object.Parent());
}

}  // namespace platform
