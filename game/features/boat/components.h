#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// The last purchase, which sails to a fresh beach.
struct Boat {
  float loadLevelEventTimer = 0;  // seconds since it was bought
  bool eventSent = false;
};

}  // namespace sandbar
