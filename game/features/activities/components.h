#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// What a buyer is doing, and the step that it is at.
struct Activity : IKNPoolRemove {
  KNTag activityTag;
  int currentActionIndex = 0;
};

// Asks for this activity to start once the buyer has no other.
struct ChangeActivity : IKNPoolRemove {
  KNTag newActivityTag;
};

struct ActivityActionStarted : IKNPoolRemove {};
struct ActivityActionCompleted : IKNPoolRemove {};
struct MainActivitySelected : IKNPoolRemove {};

// Put on a ride by the end of its animation, and then moved to the rider.
struct ActivityEnds : IKNPoolRemove {};

}  // namespace sandbar
