/*
 * Wraps one scene as a readable record describing a level.
 */
#pragma once

#include "framework/scenes/kn_scenes_database.h"
#include "game/sandbar.h"

namespace sandbar {

struct Level {
  KNScene scene;
  FIELDS(scene)

  KNScene Scene() const { return scene; }
};

}  // namespace sandbar
