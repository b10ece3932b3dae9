#pragma once

#include "framework/core/kn_view.h"
#include "game/sandbar.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/screen.h"

namespace sandbar {

// Keeps the panel on its object clear of the screen's notches and bars.
class SafeAreaView final : public KNView {
 public:
  enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

  bool conformX = true;
  bool conformY = true;
  FIELDS(conformX, conformY)

  // The device whose safe area stands in for the screen's, inside an editor only.
  static SimDevice& Simulated() { return PerEngine<SimDevice>(); }

  void OnCreate() override;
  void OnFrame() override { Refresh(); }

 private:
  struct Display {
    Rect safeArea;
    Vec2 size{0};
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;  // which no real screen has

    bool operator==(const Display&) const = default;
  };

  void Refresh();
  void Apply(Rect area, Vec2 screenSize);

  Handle<RectTransform> _panel;
  Display _last;
};

}  // namespace sandbar
