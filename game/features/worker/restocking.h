#pragma once

#include "game/features/issue_zone/components.h"
#include "game/features/stack/stacking.h"
#include "game/services/buildings_service.h"

namespace sandbar {

// Whether the owner's stack holds something that the product pile takes.
bool HoldsStockFor(Entity owner, Entity pile);

// A field of the systems that send couriers: which product pile needs stock, and where that is to be had.
class Restocking {
 public:
  // Of the piles that have room and that a storage serves, the first with the lowest fill, reservations included.
  // False when there is none.
  Entity FindEmptiestPile() const;
  // The first storage that is bought and holds something that the pile takes. Unless `passOverGone`, an item of such a
  // storage that is gone raises "Could not unpack {0}".
  Entity FindStorageFor(Entity pile, bool passOverGone = false) const;
  bool HasUnlockedStorage(Entity pile) const { return static_cast<bool>(FindStorageFor(pile, true)); }

 private:
  Filter<IssueZone> _counters;
  Filter<PartialIssueZone> _partialCounters;
  Filter<With<Storage>> _storages;
  Injected<BuildingsService> _buildings;
};

}  // namespace sandbar
