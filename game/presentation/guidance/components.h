#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// The arrows that lead to the current task's target.
struct ArrowsController {
  ObjectRef directionArrow;        // beside the player, while the target is off screen
  ObjectRef pointArrow;            // over the target, while it is on screen
  float directionArrowOffset = 0;  // units from the player
  PackedEntity currentTargetPackedEntity;
  bool targetIsVisible = false;
  FIELDS(directionArrow, pointArrow, directionArrowOffset)
};

// What the arrow on the screen's edge points at.
struct ScreenNotificationArrowTarget : IKNPoolRemove {};

struct TutorialArrowsController {
  ObjectRef directionArrow;
  ObjectRef pointArrow;
  ObjectRefs miniPointArrows;
  bool targetIsVisible = false;
  KNTag currentTargetStep;
  ObjectRef arrowsTarget;
  float arrowsTargetYOffset = 0;
  FIELDS(directionArrow, pointArrow, miniPointArrows, currentTargetStep, arrowsTarget, arrowsTargetYOffset)
};

struct TutorialArrowsTarget {
  KNTag stepTag;
  float yOffset = 0;
  FIELDS(stepTag, yOffset)
};

struct TutorialMiniArrowTarget {
  KNTag stepTag;
  PackedEntity spawnedMiniArrowPackedEntity;
  FIELDS(stepTag)
};

struct TutorialMiniPointArrow {};

}  // namespace sandbar
