#pragma once

#include "framework/ecs/kn_worlds_service.h"
#include "game/features/destroy/components.h"
#include "game/features/system_basics.h"

namespace sandbar {

// A field of the systems that take objects from the pools. What it spawns has Spawned, and its prototype's size.
class Spawner {
 public:
  bool IsReady() const { return _pools->IsInitialized(); }

  // False when there is no pool for the prototype, or the object has no entity.
  Entity TrySpawn(KNPrototype prototype, const KNPrototypeSpawnSettings& settings) const;
  // These throw instead.
  Entity Spawn(KNPrototype prototype, const KNPrototypeSpawnSettings& settings) const;
  Entity SpawnAt(KNPrototype prototype, const SceneObject& place, SceneObject* parent = nullptr) const {
    return Spawn(prototype, {place.Position(), place.Rotation(), parent});
  }

  // At once, where adding Destroy would wait for the end of the frame.
  bool Despawn(Entity entity) const { return _pools->Despawn(ObjectOf(entity)); }

 private:
  Entity Enlist(SceneObject& object) const;

  Injected<IKNPoolsService> _pools;
  Injected<IKNWorldsService> _worlds;
};

// Has `count` objects appear at `place`, one after another, and fly into the target's stack.
void RequestSeries(KNPrototype prototype, int count, const SceneObject& place, Entity target);

// Changing parents keeps an object's size in the world, which is wrong under a building that is popping in.
inline void RestoreSize(Entity entity) { TransformOf(entity).SetLocalScale(entity.Get<TransformRef>().InitialScale); }

}  // namespace sandbar
