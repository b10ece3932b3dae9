#pragma once

#include "game/presentation/guidance/tutorial_mask_element_view.h"
#include "platform/canvas/touches.h"

namespace sandbar {

// Shades the screen but for a hole over one rectangle. It is hidden at the start.
class TutorialVignetteView final : public KNView {
 public:
  Handle<SceneObject> vignetteRoot;
  Handle<TutorialMaskElementView> tutorialMaskElementView;
  FIELDS(vignetteRoot, tutorialMaskElementView)

  // Empty while no scene has one.
  static Handle<TutorialVignetteView> Instance();
  static void ShowVignette(RectTransform& target) { Instance()->ShowOver(target); }
  static void HideVignette() { Instance()->ShowOver(nullptr); }

 private:
  void PostInit() override { HideVignette(); }
  void ShowOver(Handle<RectTransform> target);
};

// Lets the touches inside the hole through the shade on its object.
class UnmaskraycastFilter final : public Component, public ITouchFilter {
 public:
  Handle<TutorialMaskElementView> targetUnmask;
  FIELDS(targetUnmask)

  bool IsTouchedAt(Vec2 position, const Camera* eventCamera) const override;
};

}  // namespace sandbar
