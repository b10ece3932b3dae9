#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// What jet skis and water-ski boats have in common.
struct Ride {
  ObjectRef startRidingPosition;  // where the buyer walks to
  ObjectRef ridingPosition;       // the seat, which the ride's animation carries
  ObjectRef cashStack;
  int tipsCount = 0;  // cash objects
  FIELDS(startRidingPosition, ridingPosition, cashStack, tipsCount)
};

// On a buyer whose graphic is on a seat.
struct Riding : IKNPoolRemove {
  ObjectRef ridingPoint;
};

}  // namespace sandbar
