#pragma once

#include "game/features/destroy/components.h"
#include "game/features/system_basics.h"

namespace sandbar {

// Runs last in the frame, so that every other system has seen the objects that it returns to their pools.
class DestroySystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  // Back to its pool, or destroyed when it has none.
  void Return(Entity entity) const;

  Filter<Destroy, Spawned> _doomed;
  Injected<IKNPoolsService> _pools;
};

}  // namespace sandbar
