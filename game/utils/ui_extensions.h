#pragma once

#include "game/sandbar.h"
#include "platform/async/async.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/horizontal_layout_group.h"
#include "platform/canvas/image.h"

namespace sandbar::Extensions {

inline void SetAlpha(Image& image, float alpha) { image.color.a = alpha; }
inline void SetHeight(RectTransform& rect, float size) { rect.SetSizeWithCurrentAnchors(Axis::Vertical, size); }
inline void SetWidth(RectTransform& rect, float size) { rect.SetSizeWithCurrentAnchors(Axis::Horizontal, size); }

// Places a rectangle that is anchored at the screen's middle, keeping it `offset` of the screen's width from both
// sides.
void SetOffsetFromScreenBorder(RectTransform& rect, const Canvas& canvas, Vec2 position, float offset);

// Lays the group out in the next frame, and once more in the frame after that.
Async RecalculateLayout(HorizontalLayoutGroup& group);

}  // namespace sandbar::Extensions
