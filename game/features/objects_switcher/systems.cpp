/*
 * Switches two sets of objects when the occupancy of their zone changes.
 */
#include "game/features/objects_switcher/systems.h"

#include "game/features/interaction_zone/components.h"

namespace sandbar {

void ObjectsSwitcherSystem::Tick(SystemGroup&) {
  for (auto [zone, switcher] : _switchers) {
    const bool occupied = zone.Has<CanInteract>();
    // isInit forces the first pass; otherwise an empty zone would match the default and be
    // skipped.
    if (switcher.isInit && switcher.isInteracted == occupied) continue;
    switcher.isInit = true;
    switcher.isInteracted = occupied;
    SetAllActive(switcher.activeOnInteract, occupied);
    SetAllActive(switcher.inactiveOnInteract, !occupied);
  }
}

}  // namespace sandbar
