/*
 * Finds the colliders in a volume at each physics step and turns the difference from the step
 * before into Enter, Stay and Exit contacts on the object's entity. A step clears the old results,
 * has the derived provider run its overlap query, and then compares the entities found with those
 * kept in _entitiesDictionary. Setup must come first, as it sizes the buffer that the query fills.
 */
#include "framework/physics/cast_events_providers.h"

#include "platform/physics/physics.h"

namespace keelson {

void KNTriggerCastEventsProvider::AfterRead(const Reader& reader) const {
  KNPhysicsEventsProvider::AfterRead(reader);
  reader.Require(hitCount >= 0 && hitCount <= 4096, "hitCount", "it must be from 0 to 4096");
}

void KNTriggerCastEventsProvider::Setup(World& world, PackedEntity entity) {
  KNPhysicsEventsProvider::Setup(world, entity);
  Colliders.resize(hitCount);
  _entitiesDictionary.Reserve(hitCount);
}

void KNTriggerCastEventsProvider::OnPhysicsStep() {
  if (!OwnEntity()) return;
  ClearData();
  CheckColliders();
  CheckEvents();
}

void KNTriggerCastEventsProvider::ClearData() {
  _enterHashSet.Clear();
  _stayHashSet.Clear();
  _exitHashSet.Clear();
  // The entries stay and only their marks are reset, since they tell who was inside at the step
  // before.
  for (auto& [entity, seen] : _entitiesDictionary) seen = false;
}

// If A and B were inside and the query now finds one collider each of B and C, then C enters, B
// stays and A exits.
void KNTriggerCastEventsProvider::CheckEvents() {
  for (const Handle<Collider> collider : std::span(Colliders).first(Count)) {
    const std::optional<PackedEntity> entity = EntityOf(collider);
    if (!entity) continue;
    (_entitiesDictionary.Contains(*entity) ? _stayHashSet : _enterHashSet).Add(*entity);
    // Must follow the lookup above, because operator[] creates the entry and a newcomer would then
    // pass for one that stays.
    _entitiesDictionary[*entity] = true;
  }
  for (const auto& [entity, seen] : _entitiesDictionary) {
    if (!seen) _exitHashSet.Add(entity);
  }
  // Removed in a separate pass, so that the loop above does not change the map that it walks.
  for (const PackedEntity entity : _exitHashSet) _entitiesDictionary.Remove(entity);

  Publish<KNTrigger3D_Enter>(_enterHashSet);
  Publish<KNTrigger3D_Stay>(_stayHashSet);
  Publish<KNTrigger3D_Exit>(_exitHashSet);
}

template <class T>
void KNTriggerCastEventsProvider::Publish(const OrderedSet<PackedEntity>& entities) const {
  for (const PackedEntity entity : entities) OwnEntity().SafeAdd<T>().Other.Add(entity);
}

void KNBoxTriggerCastEventsProvider::CheckColliders() {
  Count = Physics::OverlapBox(Object().TransformPoint(bounds.center), bounds.Extents(), Colliders, layerMask);
}

void KNCapsuleTriggerCastEventsProvider::CheckColliders() {
  const SceneObject& object = Object();
  Count = Physics::OverlapCapsule(object.TransformPoint(point1), object.TransformPoint(point2), radius, Colliders,
                                  layerMask);
}

void KNSphereTriggerCastEventsProvider::CheckColliders() {
  Count = Physics::OverlapSphere(Object().TransformPoint(center), radius, Colliders, layerMask);
}

}  // namespace keelson
