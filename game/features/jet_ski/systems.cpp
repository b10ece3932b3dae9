/*
 * Sends the head of a queue to a clean jet ski, cleans the dirty ones, and shows their state
 * through ring and animator.
 */
#include "game/features/jet_ski/systems.h"

#include "game/data/generated/animator_hash_strings.h"
#include "game/features/queue/queueing.h"

namespace sandbar {

void RideJetSkiQueueSystem::Tick(SystemGroup&) {
  for (auto [zone, served] : _queues)
    SelectFacilityForHead(zone, served.changingRooms, *_buildings,
                          {.error = "Can't get jet ski entity", .isCleaned = true});
}

void CleanJetSkiSystem::Tick(SystemGroup&) {
  for (auto [entity, jetSki] : _jetSkis) Clean(entity, jetSki.cleaningDuration, KNEvents::Game__Jet_Ski_Cleaned);
}

void UpdateJetSkiGraphicSystem::Tick(SystemGroup&) {
  for (auto [entity, jetSki, ring, animator] : _jetSkis) {
    ShowCleaning(entity, ring);
    const bool dirty = entity.Has<Dirty>();
    // exchange stores the new state and returns the one last shown, so a trigger fires on a change
    // only.
    if (std::exchange(jetSki.jetSkiInDirtyState, dirty) == dirty) continue;
    animator.instance->SetTrigger(dirty ? AnimatorHashStrings::SetDirty_t : AnimatorHashStrings::SetClean_t);
  }
}

}  // namespace sandbar
