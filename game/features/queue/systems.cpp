/*
 * Moves buyers through TryAddToQueue, GoToQueue and InQueue, and keeps those in line at their
 * places. Admission counts both the line and those walking to it, arrival appends to the zone's
 * Queue, and the update step turns each index in Queue into a pose.
 */
#include "game/features/queue/systems.h"

#include <algorithm>

#include "framework/core/kn_extensions.h"
#include "game/features/buyer/walking.h"

namespace sandbar {
namespace {

struct Place {
  Vec3 position;
  Quat rotation;
};

// Place 0 is the head's.
Place PlaceInLine(const QueueZone& zone, size_t place) {
  // With three points, place 4 uses the last one (index 2) and stands 4 - 2 = 2 units behind it.
  // Needs at least one point, which QueueZone::AfterRead requires.
  const size_t nearest = std::min(place, zone.queuePoints.size() - 1);
  const SceneObject& point = *zone.queuePoints.at(nearest);
  return {point.Position() - point.Forward() * static_cast<float>(place - nearest), point.Rotation()};
}

}  // namespace

void TryAddToQueueSystem::Tick(SystemGroup&) {
  for (auto [buyer, request] : _asking) {
    const Entity zone = FindLinked(buyer, request.queuePackedEntity);
    if (!zone) continue;
    const QueueZoneLimit* limit = zone.Find<QueueZoneLimit>();
    // With a limit of 5, three in line and two walking refuse a newcomer. Its request stays, so it
    // asks again next tick.
    if (limit && std::ssize(zone.Get<QueueZone>().Queue) + GetGoingCount(zone) >= limit->maxCharactersCount) continue;
    buyer.Add<GoToQueue>(zone);
    buyer.Remove<TryAddToQueue>();
  }
}

int TryAddToQueueSystem::GetGoingCount(Entity zone) const {
  int count = 0;
  for (auto [buyer, going] : _walking) count += Linked(buyer, going.queuePackedEntity) == zone;
  return count;
}

void GoToQueueSystem::Tick(SystemGroup&) {
  for (auto [buyer, going] : _walking) {
    const Entity zone = Linked(buyer, going.queuePackedEntity);
    QueueZone& line = zone.Get<QueueZone>();
    const Vec3 end = GetLastQueuePoint(line);
    if (KNExtensions::DistanceXZ(PositionOf(buyer), end) <= buyer.Get<NavMeshAgentRef>().agent->stoppingDistance) {
      buyer.Add<InQueue>(zone);
      // Lengthens the line at once, so the next walker in this loop already heads for the place
      // behind.
      line.Queue.push_back(buyer);
      buyer.Remove<GoToQueue>();
    } else {
      WalkTo(buyer, end);
    }
  }
}

Vec3 GoToQueueSystem::GetLastQueuePoint(const QueueZone& zone) { return PlaceInLine(zone, zone.Queue.size()).position; }

void QueueUpdateSystem::Tick(SystemGroup&) {
  constexpr int kHeadPriority = 50;
  for (auto [zone, line] : _queues) {
    for (size_t i = 0; i < line.Queue.size(); ++i) {
      const Entity buyer = Linked(zone, line.Queue[i]);
      const auto [position, rotation] = PlaceInLine(line, i);
      buyer.Get<NavMeshAgentRef>().agent->avoidancePriority = kHeadPriority - static_cast<int>(i);
      buyer.Set<MoveTarget>(position, rotation);
    }
  }
}

}  // namespace sandbar
