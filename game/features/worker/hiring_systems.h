#pragma once

#include "game/features/pay_zone/components.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/features/worker/components.h"
#include "game/services/workers_service.h"

namespace sandbar {

// What restoring a worker and hiring one share.
class WorkerPointSystem : public KNECSSystem {
 protected:
  // Puts the point's worker into the world if it is hired, once, and otherwise keeps it out.
  void Staff(Entity point) const;

  Spawner _spawner;
  Injected<WorkersService> _workers;
};

class InitWorkersSystem final : public WorkerPointSystem {
  void Tick(SystemGroup&) override;

  Filter<With<WorkerPoint, sandbar::Init>> _new;
};

class UnlockWorkersSystem final : public WorkerPointSystem {
  void Setup(SystemGroup&, IKNContainer&) override;
  void UnlockWorker(KNTag key);

  Filter<WorkerPoint> _points;
  Filter<PayZone> _zones;
};

// A worker that has been in its pool has its agent switched off.
void EnableWalking(Entity worker);

}  // namespace sandbar
