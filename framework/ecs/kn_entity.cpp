#include "framework/ecs/kn_entity.h"

#include "framework/ecs/components.h"
#include "framework/ecs/kn_entity_mapping_service.h"

namespace keelson {

void KNEntity::AfterRead(const Reader& reader) const {
  if (Object().GetComponent<KNEntity>() != this) reader.Fail("an object takes only one");
}

void KNEntity::Init() {
  if (_injected) return;
  SceneObject& object = Object();
  _world = _worldsService->Default();
  const Entity entity = _world->NewEntity();
  _ecsPackedEntity = entity;

  const auto map = [&](SceneObject& part) { KNEntityMappingService::AddMapping(part, entity); };
  map(object);
  if (_mapChildren) object.ForEachInHierarchy(false, map);

  entity.Add<SceneObjectRef>(object);
  entity.Add<TransformRef>(object, object.Position(), object.Rotation(), object.LocalScale());
  object.ForEachComponent<IKNEntitySetup>([&](IKNEntitySetup& setup) { setup.Setup(*_world, _ecsPackedEntity); });
  _injected = true;
}

void KNEntity::OnDestroyed() {
  Object().ForEachInHierarchy(true, KNEntityMappingService::RemoveMapping);
  if (const Entity entity = Unpack(_world, _ecsPackedEntity)) entity.Delete();
}

}  // namespace keelson
