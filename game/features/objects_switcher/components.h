#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// Shows some objects while its zone is occupied, and others while it is empty.
struct ObjectsSwitcher {
  ObjectRefs activeOnInteract;
  ObjectRefs inactiveOnInteract;
  bool isInit = false;
  bool isInteracted = false;  // the occupancy last applied
  FIELDS(activeOnInteract, inactiveOnInteract)
};

}  // namespace sandbar
