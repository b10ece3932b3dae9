#pragma once

#include "game/features/interaction_zone/components.h"
#include "game/features/system_basics.h"

namespace sandbar {

// The first live member of the zone that passes the test; false when there is none.
Entity FindMember(Entity zone, auto&& passes) {
  const CanInteract* occupied = zone.Find<CanInteract>();
  if (!occupied) return {};
  for (const PackedEntity packed : occupied->InteractingPackedEntity) {
    const Entity member = FindLinked(zone, packed);
    if (member && passes(member)) return member;
  }
  return {};
}

inline Entity FirstMember(Entity zone) {
  return FindMember(zone, [](Entity) { return true; });
}

// The entry of whoever has waited to be admitted to the zone; the first, if there are several. False when nobody waits.
inline Entity FindPendingEntry(Entity zone, const Filter<InteractionZoneTimer>& pending) {
  for (auto [entry, timer] : pending) {
    if (timer.InteractionZonePackedEntity == zone.Pack()) return entry;
  }
  return {};
}

}  // namespace sandbar
