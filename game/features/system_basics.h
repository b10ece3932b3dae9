// What nearly every system needs, and the ways from one entity to another.
#pragma once

#include <string_view>

#include "framework/ecs/kn_ecs_system.h"
#include "framework/ecs/kn_entity_mapping_service.h"
#include "game/data/generated/vocabulary.h"
#include "game/features/component_basics.h"
#include "platform/core/time.h"

namespace sandbar {

using KNExtensions::HasTag;

inline SceneObject& TransformOf(Entity entity) { return *entity.Get<TransformRef>().instance; }
inline SceneObject& ObjectOf(Entity entity) { return *entity.Get<SceneObjectRef>().instance; }
inline Vec3 PositionOf(Entity entity) { return TransformOf(entity).Position(); }

// Whether the entity has a TagRef that matches; one without tags matches everything.
inline bool IsTagged(Entity entity, KNTag tag) {
  const TagRef* tags = entity.Find<TagRef>();
  return tags && HasTag(tags->tags, tag);
}

// Missing when it has none.
inline KNTag FirstTagOf(Entity entity) {
  const TagRef* tags = entity.Find<TagRef>();
  return tags && !tags->tags.empty() ? tags->tags.front() : KNTag();
}

// The entity that one of `from`'s components refers to; false when it is gone.
inline Entity FindLinked(Entity from, PackedEntity link) { return from.GetWorld().Unpack(link); }
inline Entity FindLinked(Entity from, ObjectRef link) {
  return KNEntityMappingService::GetEntity(link, from.GetWorld());
}

[[noreturn]] void ThrowBrokenLink(std::string_view error, PackedEntity link);
[[noreturn]] void ThrowBrokenLink(std::string_view error, ObjectRef link);

// These throw the error when it is gone, with "{0}" standing for the link.
inline Entity Linked(Entity from, PackedEntity link, std::string_view error = "Could not unpack {0}") {
  const Entity entity = FindLinked(from, link);
  if (!entity) ThrowBrokenLink(error, link);
  return entity;
}

inline Entity Linked(Entity from, ObjectRef link, std::string_view error = "Failed to get entity from {0}") {
  const Entity entity = FindLinked(from, link);
  if (!entity) ThrowBrokenLink(error, link);
  return entity;
}

inline void SetAllActive(const ObjectRefs& objects, bool active) {
  for (const ObjectRef object : objects) object->SetActive(active);
}

}  // namespace sandbar
