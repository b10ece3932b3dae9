/*
 * Takes objects from the pools and prepares their entities, and files requests for timed series of
 * them. Both spawn methods go through Enlist; they differ in whether a failure returns an empty
 * Entity or throws.
 */
#include "game/features/spawn_objects/spawner.h"

#include "game/features/spawn_objects/components.h"

namespace sandbar {

Entity Spawner::TrySpawn(KNPrototype prototype, const KNPrototypeSpawnSettings& settings) const {
  SceneObject* object = _pools->Spawn(prototype, settings);
  return object ? Enlist(*object) : Entity();
}

Entity Spawner::Spawn(KNPrototype prototype, const KNPrototypeSpawnSettings& settings) const {
  SceneObject* object = _pools->Spawn(prototype, settings);
  if (!object) throw std::runtime_error("Failed to spawn the " + prototype.ToString());
  const Entity entity = Enlist(*object);
  if (!entity) ThrowBrokenLink("Failed to get entity from {0}", ObjectRef(object));
  return entity;
}

Entity Spawner::Enlist(SceneObject& object) const {
  const Entity entity = KNEntityMappingService::GetEntity(object, _worlds->Default());
  if (entity) {
    // Pickup and flight filters ask for Spawned, so without it the item would be ignored.
    entity.SafeAdd<Spawned>();
    RestoreSize(entity);
  }
  return entity;
}

void RequestSeries(KNPrototype prototype, int count, const SceneObject& place, Entity target) {
  constexpr float kSecondsBetween = 0.1f;
  // The pose is read now, so later moves of `place` don't matter. No initial delay is passed, so
  // the first object needn't wait.
  target.GetWorld().NewEntity().Add<ObjectsSpawner>(prototype, count, place.Position(), place.Rotation(), target,
                                                    kSecondsBetween);
}

}  // namespace sandbar
