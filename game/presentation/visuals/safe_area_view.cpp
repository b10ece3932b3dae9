/*
 * Turns a safe area in pixels into the panel's anchors, which are fractions of the screen. Refresh
 * runs on creation and on every frame, but calls Apply only when the area, the size or the
 * orientation differs from the last one seen.
 */
#include "game/presentation/visuals/safe_area_view.h"

#include <array>
#include <utility>

#include "platform/core/application.h"

namespace sandbar {
namespace {

// As fractions of the screen.
struct SimulatedAreas {
  Rect portrait, landscape;
};

// In the order of SimDevice, after None.
constexpr std::array<SimulatedAreas, 4> kSimulated{{
    {{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}},
    {{0, 0.03794643f, 1, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}},
    {{0, 0, 1, 0.94222975f}, {0, 0, 0.94222975f, 1}},
    {{0, 0, 1, 0.94222975f}, {0.05777027f, 0, 0.94222975f, 1}},
}};

Rect SafeAreaOf(const Screen& screen) {
  const auto device = SafeAreaView::Simulated();
  if (!Application::Current().isEditor || device == SafeAreaView::SimDevice::None) return screen.SafeArea();
  // None is 0 and has no row, so Pixel3XL_LSL, which is 3, reads row 2.
  const SimulatedAreas& areas = kSimulated.at(static_cast<size_t>(device) - 1);
  const Rect& area = screen.Orientation() == ScreenOrientation::Portrait ? areas.portrait : areas.landscape;
  const Vec2 size = screen.Size();
  return {area.x * size.x, area.y * size.y, area.width * size.x, area.height * size.y};
}

}  // namespace

void SafeAreaView::OnCreate() {
  KNView::OnCreate();
  _panel = Object().GetComponent<RectTransform>();
  if (!_panel) Object().Destroy();
  Refresh();
}

void SafeAreaView::Refresh() {
  const Screen& screen = Screen::Current();
  const Display now{SafeAreaOf(screen), screen.Size(), screen.Orientation()};
  // The new state is stored even if Apply then turns it down, so a screen without a size is tried
  // again only once something changes.
  if (_panel && std::exchange(_last, now) != now) Apply(now.safeArea, now.size);
}

void SafeAreaView::Apply(Rect area, Vec2 screenSize) {
  if (screenSize.x <= 0 || screenSize.y <= 0) return;
  // An axis that need not conform spans the whole screen.
  if (!conformX) area = {0, area.y, screenSize.x, area.height};
  if (!conformY) area = {area.x, 0, area.width, screenSize.y};
  // On a screen of 1000 by 2000, the area {0, 100, 1000, 1800} gives the anchors (0, 0.05) and (1,
  // 0.95).
  const Vec2 min = area.Min() / screenSize, max = (area.Min() + area.Size()) / screenSize;
  if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) _panel->SetAnchors(min, max);
}

}  // namespace sandbar
