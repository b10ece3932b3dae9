#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// Admits the entities that have one of its tags, once they have stood in it for a while.
struct InteractionZone {
  std::vector<KNTag> canInteractTags;
  float delayToCanInteract = 0;    // seconds
  bool movingInteraction = false;  // whether a steering player counts
  FIELDS(canInteractTags, delayToCanInteract, movingInteraction)
};

// Admits anyone at once.
struct SimpleInteractionZone {
  bool movingInteraction = false;
  FIELDS(movingInteraction)
};

// Who stands in a zone. It is there exactly while someone does; a member may have died since it joined.
struct CanInteract : IKNPoolRemove {
  OrderedSet<PackedEntity> InteractingPackedEntity;

  void AutoReset() { InteractingPackedEntity.Clear(); }
};

// Someone waiting to be admitted, on an entity of its own.
struct InteractionZoneTimer : IKNPoolRemove {
  float Timer = 0;  // seconds left
  PackedEntity InteractionZonePackedEntity;
  PackedEntity InteractingPackedEntity;
};

}  // namespace sandbar
