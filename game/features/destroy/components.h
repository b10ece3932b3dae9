#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// The object is in play: it came from a pool, or is a worker who has been hired.
struct Spawned : IKNPoolRemove {};

// Asks for a spawned object to go back to its pool.
struct Destroy : IKNPoolRemove {
  float DelayTimer = 0;  // seconds left; 0 is the end of this frame
};

}  // namespace sandbar
