/*
 * Ties a provider to its entity in Setup, and maps the colliders that it meets to the entities of
 * their objects.
 */
#include "framework/physics/events_providers.h"

#include "framework/ecs/kn_entity.h"
#include "framework/ecs/kn_entity_mapping_service.h"

namespace keelson {

void KNPhysicsEventsProvider::Setup(World& world, PackedEntity entity) {
  _world = world;
  _packedEntity = entity;
}

void KNPhysicsEventsProvider::AfterRead(const Reader& reader) const { RequireBeside<KNEntity>(reader); }

std::optional<PackedEntity> KNPhysicsEventsProvider::EntityOf(Handle<Collider> collider) {
  // A null handle gives the same empty result as an object without an entity.
  return collider ? KNEntityMappingService::GetEntityPacked(collider->Object()) : std::nullopt;
}

}  // namespace keelson
