/*
 * Offers the boats of each area to the head of its queue, tick by tick.
 */
#include "game/features/water_ski/systems.h"

#include "game/features/queue/queueing.h"

namespace sandbar {

void WaterSkiQueueSystem::Tick(SystemGroup&) {
  for (auto [zone, area] : _queues)
    SelectFacilityForHead(zone, area.boats, *_buildings, {.error = "Can't get start point entity"});
}

}  // namespace sandbar
