#pragma once

#include <optional>

#include "framework/core/kn_view.h"
#include "framework/ecs/kn_entity_setup.h"
#include "framework/physics/contacts.h"

namespace keelson {

// Base of the views that turn physics into contact components on their object's entity. Objects without an entity go
// unnoticed.
class KNPhysicsEventsProvider : public KNView, public IKNEntitySetup {
 public:
  void Setup(World& world, PackedEntity entity) override;
  void AfterRead(const Reader& reader) const;

 protected:
  // False before the setup, and once the entity is gone.
  Entity OwnEntity() const { return Unpack(_world, _packedEntity); }
  static std::optional<PackedEntity> EntityOf(Handle<Collider> collider);

  // The entity's T when `other` is new to it, and otherwise null.
  template <class T>
  T* Record(Handle<Collider> other) const {
    const std::optional<PackedEntity> otherEntity = EntityOf(other);
    const Entity own = OwnEntity();
    if (!otherEntity || !own) return nullptr;
    T& contacts = own.SafeAdd<T>();
    return contacts.Other.Add(*otherEntity) ? &contacts : nullptr;
  }

 private:
  Handle<World> _world;
  PackedEntity _packedEntity;
};

class KNTriggerEventsProvider final : public KNPhysicsEventsProvider {
 public:
  void OnOverlapBegin(Handle<Collider> other) override { Record<KNTrigger3D_Enter>(other); }
  void OnOverlapStay(Handle<Collider> other) override { Record<KNTrigger3D_Stay>(other); }
  void OnOverlapEnd(Handle<Collider> other) override { Record<KNTrigger3D_Exit>(other); }
};

class KNCollisionEventsProvider final : public KNPhysicsEventsProvider {
 public:
  void OnContactBegin(const Contact& contact) override { RecordContact<KNCollision3D_Enter>(contact); }
  void OnContactStay(const Contact& contact) override { RecordContact<KNCollision3D_Stay>(contact); }
  void OnContactEnd(const Contact& contact) override { RecordContact<KNCollision3D_Exit>(contact); }

 private:
  template <class T>
  void RecordContact(const Contact& contact) const {
    if (T* contacts = Record<T>(contact.collider)) contacts->Collisions.push_back(contact);
  }
};

}  // namespace keelson
