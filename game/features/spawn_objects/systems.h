/*
 * Declares the system that serves ObjectsSpawner requests, using the pools to spawn and stack
 * capacities to stop.
 */
#pragma once

#include "game/features/spawn_objects/components.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/features/stack/stacking.h"

namespace sandbar {

class ObjectSpawnerSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<ObjectsSpawner> _requests;
  Spawner _spawner;
  Capacities _capacities;
};

}  // namespace sandbar
