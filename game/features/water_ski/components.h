#pragma once

#include "game/features/ride/components.h"

namespace sandbar {

struct WaterSkiBoat : Ride {};

struct WaterSkiArea {
  ObjectRefs boats;  // in order of preference
  FIELDS(boats)
};

struct InteractWithWaterSki : Riding {};

}  // namespace sandbar
