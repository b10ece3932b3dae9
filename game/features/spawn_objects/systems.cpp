/*
 * Works off each series request, at most one object a tick, until its count or the target's room
 * runs out.
 */
#include "game/features/spawn_objects/systems.h"

#include <algorithm>

namespace sandbar {

void ObjectSpawnerSystem::Tick(SystemGroup&) {
  for (auto [request, series] : _requests) {
    if (series.currentDelayTimer > 0) {
      series.currentDelayTimer -= Time::Delta();
      continue;
    }
    const Entity target = FindLinked(request, series.pickupTargetEntity);
    // Lowers the count for good: 5 to come with room for 2 leaves 2, even if room appears later.
    if (target) series.count = std::min(series.count, _capacities.RoomIn(target));
    if (series.count <= 0) {
      request.Remove<ObjectsSpawner>();
      continue;
    }

    series.currentDelayTimer = series.delayBetweenSpawn;
    --series.count;
    const Entity item = _spawner.Spawn(series.objectPrototype, {series.targetPosition, series.targetRotation});
    // Without a target the object still appears, but stays where it spawned.
    if (target) {
      SendToStack(item, target);
      target.SafeAdd<StackUpdate>();
    }
  }
}

}  // namespace sandbar
