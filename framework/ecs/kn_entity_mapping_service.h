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
  static void RemoveMapping(SceneObject& object);
  static void Clean();

  // False when the object is gone or not mapped, or its entity is not alive in the world.
  static Entity GetEntity(Handle<SceneObject> object, World& world);
  // Does not test whether the entity is alive.
  static std::optional<PackedEntity> GetEntityPacked(Handle<SceneObject> object);
};

}  // namespace keelson
