#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// Asks, on an entity of its own, for a series of objects to be spawned and to fly into a stack.
struct ObjectsSpawner : IKNPoolRemove {
  KNPrototype objectPrototype;
  int count = 0;  // still to come
  Vec3 targetPosition;
  Quat targetRotation;
  PackedEntity pickupTargetEntity;
  float delayBetweenSpawn = 0;  // seconds
  float currentDelayTimer = 0;  // seconds until the next
};

}  // namespace sandbar
