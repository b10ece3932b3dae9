#pragma once

#include <optional>

#include "framework/core/keelson.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"

namespace keelson {

// Finds the entity of a scene object.
class KNEntityMappingService {
 public:
  static void AddMapping(SceneObject& object, PackedEntity entity);
  // With the entity's generation in the world as it is now.
  static void AddMapping(SceneObject& object, World& world, int entity);
  static void RemoveMapping(SceneObject& object);
  static void Clean();

  // False when the object is gone or not mapped, or its entity is not alive in the world.
  static Entity GetEntity(Handle<SceneObject> object, World& world);
  // The same test; `entity` is the id that the object is mapped to, alive or not, and 0 when it is not mapped.
  static bool GetEntity(Handle<SceneObject> object, World& world, int& entity);
  // Does not test whether the entity is alive.
  static std::optional<PackedEntity> GetEntityPacked(Handle<SceneObject> object);
};

}  // namespace keelson
