#pragma once

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "platform/tween/tween.h"

namespace platform {

class CanvasTweens {
 public:
  // The target of these is the component.
  static Tween Fade(CanvasGroup& group, float alpha, float seconds);
  static Tween Fade(Graphic& graphic, float alpha, float seconds);
  // The digits settle from the left; those that have not yet settled flicker at random.
  static Tween ScrambleNumber(Text& text, int number, float seconds);

  // The target of these is the rectangle's object, as it is for a move or a scale.
  static Tween AnchoredPosition(RectTransform& rectangle, Vec2 position, float seconds);
  static Tween SizeDelta(RectTransform& rectangle, Vec2 sizeDelta, float seconds);
};

}  // namespace platform
