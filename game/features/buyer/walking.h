#pragma once

#include "game/features/buyer/components.h"
#include "game/features/system_basics.h"

namespace sandbar {

inline void WalkTo(Entity bot, Vec3 position) { bot.Set<MoveTarget>(position); }

// It then faces as the place does.
inline void WalkToStandAt(Entity bot, const SceneObject& place) {
  bot.Set<MoveTarget>(place.Position(), place.Rotation());
}

}  // namespace sandbar
