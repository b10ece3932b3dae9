#pragma once

#include "game/features/pay_zone/components.h"
#include "game/features/system_basics.h"
#include "game/services/buildings_service.h"
#include "game/services/task_service.h"
#include "game/services/workers_service.h"

namespace sandbar {

// A field of the systems that deal in keys which may be a building's or a worker's.
class Purchases {
 public:
  // Null when neither service holds the key.
  UnlockablesService* Find(KNTag key) const;
  // Throws instead.
  UnlockablesService& Of(KNTag key) const;

  bool IsBought(KNTag key) const { return Of(key).IsUnlock(key); }
  bool AreLocksOpen(const PayZone& zone) const;
  bool IsOpen(const PayZone& zone) const { return AreLocksOpen(zone) && _tasks->HasReached(zone.lockedByTask); }

 private:
  Injected<BuildingsService> _buildings;
  Injected<WorkersService> _workers;
  Injected<TaskService> _tasks;
};

void HidePayZonesOf(KNTag key, const Filter<PayZone>& zones);

}  // namespace sandbar
