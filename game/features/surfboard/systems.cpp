/*
 * Sends the waiting head of each surf queue to a start point and notes the area and the point on
 * that buyer.
 */
#include "game/features/surfboard/systems.h"

#include "game/features/queue/queueing.h"

namespace sandbar {

void SurfboardAreaQueueSystem::Tick(SystemGroup&) {
  for (auto [zone, area] : _queues) {
    const Entity head = WaitingHeadOf<SurfPointSelected>(zone);
    if (!head) continue;
    const Entity point =
        SendHeadToFacility(zone, area.startPoints, *_buildings, {.error = "Can't get start point entity"});
    // Without a point the head stays unmarked.
    if (point) head.Add<SurfPointSelected>(zone, point);
  }
}

}  // namespace sandbar
