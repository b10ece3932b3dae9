#include "framework/ecs/kn_entity_mapping_service.h"

#include "platform/core/per_engine.h"

namespace keelson {
namespace {

struct Mapping {
  Handle<SceneObject> object;  // an instance id is reused after its object has gone
  PackedEntity entity;
};

std::vector<Mapping>& ByInstanceId() { return PerEngine<std::vector<Mapping>>(); }

}  // namespace

void KNEntityMappingService::AddMapping(SceneObject& object, PackedEntity entity) {
  if (object.InstanceId() >= ByInstanceId().size()) ByInstanceId().resize(object.InstanceId() + 1);
  ByInstanceId()[object.InstanceId()] = {object, entity};
}

void KNEntityMappingService::AddMapping(SceneObject& object, World& world, int entity) {
  AddMapping(object, world.Pack(entity));
}

void KNEntityMappingService::RemoveMapping(SceneObject& object) {
  if (object.InstanceId() < ByInstanceId().size()) ByInstanceId()[object.InstanceId()] = {};
}

void KNEntityMappingService::Clean() { ByInstanceId().clear(); }

Entity KNEntityMappingService::GetEntity(Handle<SceneObject> object, World& world) {
  return world.Unpack(GetEntityPacked(object).value_or(PackedEntity()));
}

bool KNEntityMappingService::GetEntity(Handle<SceneObject> object, World& world, int& entity) {
  const PackedEntity packed = GetEntityPacked(object).value_or(PackedEntity());
  entity = packed.id;
  return world.IsAlive(packed);
}

std::optional<PackedEntity> KNEntityMappingService::GetEntityPacked(Handle<SceneObject> object) {
  if (!object || object->InstanceId() >= ByInstanceId().size()) return std::nullopt;
  const Mapping& mapping = ByInstanceId()[object->InstanceId()];
  return mapping.object == object ? std::optional(mapping.entity) : std::nullopt;
}

}  // namespace keelson
