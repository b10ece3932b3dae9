#pragma once

#include "game/features/component_basics.h"
#include "game/features/stack/nearest_stack.h"

namespace sandbar {

// Takes items from whoever stands in the zone into a pile.
struct DropZone {
  ObjectRef stackObject;
  std::vector<KNTag> dropItemTags;  // none: anything. The first is what generators and couriers bring.
  float dropCooldown = 0;           // seconds between drops
  bool destroyOnComplete = false;
  FIELDS(stackObject, dropItemTags, dropCooldown, destroyOnComplete)

  void ResetInEditor(SceneObject& object) { stackObject = NearestStackObject(object); }
};

// Keeps a drop zone, generator or pay zone from acting again until it runs out.
struct DropCooldownTimer : IKNPoolRemove {
  float Timer = 0;  // seconds left
};

struct GarbageContainer {};

}  // namespace sandbar
