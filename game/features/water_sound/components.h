#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// Loops a sound at a place while sound effects are on.
struct WaterSoundController {
  KNTag soundTag;
  ObjectRef soundTransform;
  bool soundPlayed = false;
  FIELDS(soundTag, soundTransform)
};

}  // namespace sandbar
