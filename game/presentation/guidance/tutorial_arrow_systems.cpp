/*
 * Shows one of two arrows for each tutorial controller, depending on whether its target is in
 * view, and moves the mini arrows onto their own targets. The visibility check writes the flag
 * that the direction and point systems read, so it belongs before them.
 */
#include "game/presentation/guidance/tutorial_arrow_systems.h"

namespace sandbar {

void CheckTutorialTargetVisibilitySystem::Tick(SystemGroup&) {
  const Entity camera = _cameras.First();
  for (auto [controller, arrows] : _controllers) {
    // Without a camera the target counts as out of view, so the direction arrow is the one shown.
    arrows.targetIsVisible = arrows.arrowsTarget && camera && IsInView(camera, arrows.arrowsTarget->Position());
  }
}

void ControlDirectionTutorialArrowSystem::Tick(SystemGroup&) {
  for (auto [controller, arrows] : _controllers) {
    const bool shown = arrows.arrowsTarget && !arrows.targetIsVisible;
    arrows.directionArrow->SetActive(shown);
    if (!shown) continue;
    // The arrow sits at the player's position itself; this controller has no offset for it.
    if (const Entity player = _players.First()) arrows.directionArrow->SetPosition(PositionOf(player));
    arrows.directionArrow->LookAt(arrows.arrowsTarget->Position());
  }
}

void ControlPointTutorialArrowSystem::Tick(SystemGroup&) {
  for (auto [controller, arrows] : _controllers) {
    const bool shown = arrows.arrowsTarget && arrows.targetIsVisible;
    arrows.pointArrow->SetActive(shown);
    // A target at height 1 with an offset of 2 puts the arrow at height 3.
    if (shown) arrows.pointArrow->SetPosition(arrows.arrowsTarget->Position() + kUp * arrows.arrowsTargetYOffset);
  }
}

void ControlMiniPointTutorialArrowSystem::Tick(SystemGroup&) {
  for (auto [entity, target] : _targets) {
    if (const Entity arrow = FindLinked(entity, target.spawnedMiniArrowPackedEntity))
      TransformOf(arrow).SetPosition(PositionOf(entity));
  }
}

}  // namespace sandbar
