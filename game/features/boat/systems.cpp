/*
 * Once a boat's building is unlocked, adds up frame time and, past two seconds, broadcasts the
 * level reload; eventSent keeps that to once.
 */
#include "game/features/boat/systems.h"

namespace sandbar {

void BoatLoadLevelSystem::Tick(SystemGroup&) {
  constexpr float kSecondsToSail = 2;
  for (auto [entity, boat, building] : _boats) {
    if (boat.eventSent || !_buildings->IsUnlock(building.knTag)) continue;
    boat.loadLevelEventTimer += Time::Delta();
    if (boat.loadLevelEventTimer <= kSecondsToSail) continue;
    boat.eventSent = true;
    _events->Broadcast(KNEvents::Game__ReloadLevel);
  }
}

}  // namespace sandbar
