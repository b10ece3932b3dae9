/*
 * Clamps a rectangle to a side margin and rebuilds a layout group over two frames.
 */
#include "game/utils/ui_extensions.h"

#include "platform/core/screen.h"

namespace sandbar::Extensions {

void SetOffsetFromScreenBorder(RectTransform& rect, const Canvas& canvas, Vec2 position, float offset) {
  const float screenWidth = Screen::Current().Size().x / canvas.ScaleFactor();
  // In canvas units: a width of 960, a rectangle of 200 and an offset of 0.1 give 480 - 100 - 96 =
  // 284.
  const float limit = screenWidth / 2 - rect.Size().x / 2 - screenWidth * offset;
  position.x = position.x < -limit ? -limit : std::min(position.x, limit);
  rect.SetAnchoredPosition(position);
}

Async RecalculateLayout(HorizontalLayoutGroup& group) {
  co_await NextFrame();
  group.Rebuild();
  co_await NextFrame();
  group.Rebuild();
  Canvas::UpdateAll();
}

}  // namespace sandbar::Extensions
