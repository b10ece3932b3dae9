/*
 * Turns a touch into a click and shows it by scaling the object. A touch that begins while
 * interaction is off never sets the pressed state, so its lifting does nothing.
 */
#include "platform/canvas/pressable.h"

#include <utility>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"

namespace platform {

bool Pressable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

void Pressable::OnTouchDown(Vec2) { SetPressed(IsInteractable()); }

void Pressable::OnTouchUp(Vec2 position) {
  if (!_pressed) return;
  SetPressed(false);  // first, so that a finger at the very edge is not missed
  const Graphic* touched = Touches::GraphicAt(position);
  // Interaction is asked for again, since it may have been switched off during the touch.
  if (touched && touched->Object().GetComponentInParent<ITouchHandler>() == this && IsInteractable()) OnClicked();
}

void Pressable::SetPressed(bool pressed) {
  // A repeated press must stop here, or the shrunken scale would be stored as the one to return
  // to.
  if (std::exchange(_pressed, pressed) == pressed) return;
  if (pressed) _restScale = Object().LocalScale();
  Object().SetLocalScale(pressed ? _restScale * pressedScale : _restScale);
}

}  // namespace platform
