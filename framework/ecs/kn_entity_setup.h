#pragma once

#include <typeinfo>

#include "framework/core/keelson.h"
#include "platform/ecs/world.h"
#include "platform/scene/component.h"

namespace keelson {

// A scene component that is told of the entity which the KNEntity on the same object has just made.
class IKNEntitySetup {
 public:
  virtual ~IKNEntitySetup() = default;
  virtual void Setup(World& world, PackedEntity entity) = 0;
};

class IKNComponent : public IKNEntitySetup {};
class IKNAuthoring : public IKNEntitySetup {};
class IKNConvertModeIgnore {};
class KNAuthoring : public Component, public IKNAuthoring {};

// Treats authoring components of one class as equal.
struct KNAuthoringsComparer {
  static bool Equals(const IKNComponent& a, const IKNComponent& b) { return typeid(a) == typeid(b); }
  static size_t GetHashCode(const IKNComponent& component) { return typeid(component).hash_code(); }
};

// False when the world or the entity is gone.
inline Entity Unpack(Handle<World> world, PackedEntity entity) { return world ? world->Unpack(entity) : Entity(); }

}  // namespace keelson
