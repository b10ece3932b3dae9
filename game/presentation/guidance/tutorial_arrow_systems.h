// Arrows that lead to a tutorial step's target. No group runs these systems.
#pragma once

#include "game/features/player/components.h"
#include "game/presentation/camera/rig.h"
#include "game/presentation/guidance/components.h"

namespace sandbar {

// Sets targetIsVisible anew on each tick, so the flag never outlives its target.
class CheckTutorialTargetVisibilitySystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<TutorialArrowsController> _controllers;
  Cameras _cameras;
};

// Without a player the arrow still turns toward the target but is not moved.
class ControlDirectionTutorialArrowSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<TutorialArrowsController> _controllers;
  Filter<Player, TransformRef> _players;
};

// Hides its arrow whenever the direction arrow would show, as both test the same flag.
class ControlPointTutorialArrowSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<TutorialArrowsController> _controllers;
};

// Moves mini arrows that already exist and spawns none; a target without a linked arrow is passed
// over.
class ControlMiniPointTutorialArrowSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<TutorialMiniArrowTarget> _targets;
};

}  // namespace sandbar
