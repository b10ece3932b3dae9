/*
 * Resolves a key to whichever of two services holds it, buildings before workers, so that lock
 * checks and payments need not know which kind of key they have.
 */
#include "game/features/pay_zone/purchases.h"

#include <algorithm>

namespace sandbar {

UnlockablesService* Purchases::Find(KNTag key) const {
  if (_buildings->HasElement(key)) return &*_buildings;
  return _workers->HasElement(key) ? &*_workers : nullptr;
}

UnlockablesService& Purchases::Of(KNTag key) const {
  if (UnlockablesService* service = Find(key)) return *service;
  throw std::runtime_error("Can't find tag " + key.ToString() + " in databases");
}

bool Purchases::AreLocksOpen(const PayZone& zone) const {
  // A zone without locks passes; a lock key that neither service holds throws when reached.
  return std::ranges::all_of(zone.lockedByPayZones, [this](KNTag key) { return IsBought(key); });
}

void HidePayZonesOf(KNTag key, const Filter<PayZone>& zones) {
  for (auto [entity, zone] : zones) {
    if (zone.knTag.Equals(key)) ObjectOf(entity).SetActive(false);
  }
}

}  // namespace sandbar
