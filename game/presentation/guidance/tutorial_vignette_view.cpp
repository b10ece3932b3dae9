/*
 * Finds the scene's vignette, switches its shade together with the hole's target, and decides
 * which touches the shade takes.
 */
#include "game/presentation/guidance/tutorial_vignette_view.h"

#include "platform/core/per_engine.h"
#include "platform/scene/scenes.h"

namespace sandbar {

Handle<TutorialVignetteView> TutorialVignetteView::Instance() {
  auto& instance = PerEngine<Handle<TutorialVignetteView>>();
  // Searched for again whenever the stored handle is empty, so a vignette that appears later is
  // still found.
  if (!instance) instance = Scenes::FindComponent<TutorialVignetteView>();
  return instance;
}

void TutorialVignetteView::ShowOver(Handle<RectTransform> target) {
  vignetteRoot->SetActive(static_cast<bool>(target));
  tutorialMaskElementView->SetFitTarget(target);
}

bool UnmaskraycastFilter::IsTouchedAt(Vec2 position, const Camera* eventCamera) const {
  // True means that the shade takes the touch, so without an active hole it blocks the whole of
  // its area.
  if (!IsActiveAndEnabled() || !targetUnmask || !targetUnmask->IsActiveAndEnabled()) return true;
  return !targetUnmask->Rectangle().ContainsScreenPoint(position, eventCamera);
}

}  // namespace sandbar
