#pragma once

#include "framework/core/kn_view.h"
#include "framework/ecs/kn_entity_setup.h"
#include "framework/ecs/kn_worlds_service.h"

namespace keelson {

class IKNEntity {
 public:
  virtual ~IKNEntity() = default;
  virtual Handle<platform::World> World() const = 0;
  virtual PackedEntity EcsPackedEntity() const = 0;
};

// Makes its object an entity of the default world, from its injection to its destruction.
class KNEntity final : public KNView, public IKNEntity {
 public:
  Handle<platform::World> World() const override { return _world; }
  PackedEntity EcsPackedEntity() const override { return _ecsPackedEntity; }

  void OnDestroyed() override;

  FIELDS(_mapChildren)
  void AfterRead(const Reader& reader) const;

 private:
  void Init() override;

  KNInject<IKNWorldsService> _worldsService{this};
  bool _mapChildren = false;  // whether the active objects below it lead to the same entity
  Handle<platform::World> _world;
  PackedEntity _ecsPackedEntity;
  bool _injected = false;
};

}  // namespace keelson
