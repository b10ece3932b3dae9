#pragma once

#include "game/features/ride/components.h"

namespace sandbar {

struct JetSki : Ride {
  float cleaningDuration = 0;       // seconds for one cleaner
  bool jetSkiInDirtyState = false;  // as last shown
  FIELDS_AFTER(Ride, cleaningDuration)
};

struct RideJetSkiQueue {
  ObjectRefs changingRooms;  // the jet skis, in order of preference
  FIELDS(changingRooms)
};

struct InteractWithJetSki : Riding {};

}  // namespace sandbar
