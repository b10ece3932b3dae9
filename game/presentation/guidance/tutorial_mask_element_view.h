#pragma once

#include "framework/core/kn_view.h"
#include "game/sandbar.h"
#include "platform/canvas/graphic.h"

namespace sandbar {

// Makes the graphic on its object a hole in the mask above it: what is drawn after it under that mask leaves the hole
// out. The hole can fit itself to another rectangle.
class TutorialMaskElementView final : public KNView, public IMaterialModifier {
 public:
  // All zeros shrink the hole to nothing.
  struct Placement {
    Vec2 position{0};  // anchored
    Vec3 scale{0};
    Vec2 size{0};
  };

  bool fitOnAfterFrame = false;  // it follows the target
  float edgeSmoothing = 0;       // 0 to 1: the higher, the more opaque a pixel of the graphic must be to count
  FIELDS(fitTarget, fitOnAfterFrame, onlyForChildren, showUnmaskGraphic, edgeSmoothing)

  // Null when its object has none.
  platform::Graphic* Graphic() const { return Object().GetComponent<platform::Graphic>(); }
  RectTransform& Rectangle() const { return NotNull(Object().GetComponent<RectTransform>()); }

  Handle<RectTransform> FitTarget() const { return fitTarget; }
  void SetFitTarget(Handle<RectTransform> target, bool isAnim = false);
  const Placement& Rect() const { return _rect; }
  // Also clears the target.
  void SetRect(Vec2 position, Vec3 scale, Vec2 size, bool isAnim = false);

  bool ShowUnmaskGraphic() const { return showUnmaskGraphic; }
  void SetShowUnmaskGraphic(bool show);
  bool OnlyForChildren() const { return onlyForChildren; }
  void SetOnlyForChildren(bool only);

  // Of its whole canvas, in that canvas's units.
  float GetScreenWidth() const { return CanvasSize().x; }
  float GetScreenHeight() const { return CanvasSize().y; }

  CanvasMaterial GetModifiedMaterial(const CanvasMaterial& base) override;
  void OnEnable() override;
  void OnAfterFrame() override;
  void OnDisable() override;

 private:
  void FitTo(bool isAnim);
  Placement PlacementOverTarget() const;
  void SmoothEdge();
  void RebuildMaterial();
  Vec2 CanvasSize() const;

  Handle<RectTransform> fitTarget;
  bool onlyForChildren = false;  // the hole closes again after its children are drawn
  bool showUnmaskGraphic = false;
  Placement _rect;
};

}  // namespace sandbar
