#pragma once

#include "framework/core/kn_inject.h"
#include "platform/ecs/system_group.h"

namespace keelson {

// Base of the game's systems. Their group's shared object is the container.
class KNECSSystem : public System, public IKNInjectable {
 public:
  void Init(SystemGroup& systems) override {
    auto& container = systems.GetShared<IKNContainer>();
    container.Inject(this);
    Setup(systems, container);
  }
  void Run(SystemGroup& systems) override { Tick(systems); }

 protected:
  virtual void Setup(SystemGroup&, IKNContainer&) {}
  virtual void Tick(SystemGroup&) {}
};

}  // namespace keelson
