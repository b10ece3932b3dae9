/*
 * Holds the effect played for a player's upgrade.
 */
#pragma once

#include "game/features/component_basics.h"
#include "platform/graphics/particle_system.h"

namespace sandbar {

struct UpgradePlayerVFX {
  Handle<ParticleSystem> vfx;
  FIELDS(vfx)
};

// Has no data; only its presence tells anything.
struct UpgradePlayerZone {};

}  // namespace sandbar
