#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/core/per_engine.h"

namespace platform {

enum class ScreenOrientation { AutoRotation, Portrait, Landscape };

// The display, in pixels from the bottom left.
struct Screen {
  // Set by the host.
  int width = 540;
  int height = 960;
  int refreshRate = 60;                  // Hz; 0 when unknown
  std::optional<Rect> reportedSafeArea;  // none: the whole screen is safe

  // Set by the game, obeyed by the host.
  int vSyncCount = 1;
  int targetFrameRate = 60;
  bool neverSleep = false;

  static Screen& Current() { return PerEngine<Screen>(); }

  Vec2 Size() const { return {width, height}; }
  Rect SafeArea() const { return reportedSafeArea.value_or(Rect{0, 0, Size().x, Size().y}); }
  ScreenOrientation Orientation() const {
    return width < height ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
  }
};

}  // namespace platform
