// The two ways in which a pooled object is made to start its next life clean.
#pragma once

#include "framework/core/keelson.h"
#include "platform/ecs/world.h"

namespace keelson {

// Base of the ECS components that an entity loses when its object goes back to its pool.
struct IKNPoolRemove : Transient {};

// A scene component that restores its entity's data when the object goes back to its pool.
class IKNPoolReset {
 public:
  virtual ~IKNPoolReset() = default;
  virtual void Reset() = 0;
};

}  // namespace keelson
