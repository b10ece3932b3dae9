/*
 * Broadcasts a zone's event on the tick it gains CanInteract.
 */
#include "game/features/send_event_zone/systems.h"

namespace sandbar {

void SendEventZoneSystem::Tick(SystemGroup&) {
  for (auto [zone, sender] : _zones) {
    const bool occupied = zone.Has<CanInteract>();
    // The exchange comes first so that leaving also rearms the zone.
    if (!std::exchange(sender.eventSent, occupied) && occupied) _events->Broadcast(sender.knEvent);
  }
}

}  // namespace sandbar
