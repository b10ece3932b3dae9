#pragma once

#include "game/features/component_basics.h"
#include "game/features/stack/nearest_stack.h"

namespace sandbar {

// Hands items from a pile to whoever stands in the zone.
struct PickupZone {
  ObjectRef stackObject;
  bool pickupAll = false;    // all that fit at once, in place of one
  float pickupCooldown = 0;  // seconds between takes
  FIELDS(stackObject, pickupAll, pickupCooldown)

  void ResetInEditor(SceneObject& object) { stackObject = NearestStackObject(object); }
};

// The only item that this buyer or worker wants.
struct TakeCertainItem : IKNPoolRemove {
  KNTag itemTag;
};

// The kinds of item, for whoever wants to filter by one.
struct Barrel {};
struct BarFood {};
struct Cash {};
struct Trash {};

}  // namespace sandbar
