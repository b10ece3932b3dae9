/*
 * Matches product piles that need stock with storages that can supply it. FindEmptiestPile goes
 * through the piles of both kinds of counter and uses FindStorageFor to drop those that nothing
 * can serve. Carry counts as stock already there, which spreads couriers over the piles.
 */
#include "game/features/worker/restocking.h"

#include "game/features/drop/components.h"
#include "game/features/pay_zone/components.h"
#include "game/features/worker/components.h"

namespace sandbar {

bool HoldsStockFor(Entity owner, Entity pile) {
  const auto& taken = pile.Get<DropZone>().dropItemTags;
  return HoldsAny(owner, [&](Entity item) { return item.Has<TagRef>() && HasTag(taken, item.Get<TagRef>().tags); });
}

Entity Restocking::FindEmptiestPile() const {
  Entity emptiest;
  int64_t lowestFill = 0;
  const auto consider = [&](Entity pile) {
    const Stack& stack = pile.Get<Stack>();
    const int reserved = pile.Has<Carry>() ? pile.Get<Carry>().count : 0;
    const int64_t fill = int64_t{stack.Count()} + reserved;
    // Fill is a number of items, not a share: 4 of 5 goes before 6 of 40. On a tie the earlier
    // pile stays, and the storage search, the costliest test, comes last.
    if (!HasRoom(stack, reserved) || (emptiest && fill >= lowestFill) || !HasUnlockedStorage(pile)) return;
    emptiest = pile;
    lowestFill = fill;
  };
  for (auto [counter, zone] : _counters) {
    if (!zone.canTakeFromStack) continue;
    for (const ObjectRef pile : zone.productStacks) consider(Linked(counter, pile));
  }
  for (auto [counter, zone] : _partialCounters) consider(Linked(counter, zone.productStack));
  return emptiest;
}

Entity Restocking::FindStorageFor(Entity pile, bool passOverGone) const {
  for (auto [storage] : _storages) {
    const Building* building = storage.Find<Building>();
    // A storage without a Building needs no purchase and is open from the start.
    if (building && !_buildings->IsUnlock(building->knTag)) continue;
    if (!passOverGone) {
      for (const Stack::Column& column : storage.Get<Stack>().StacksContent) {
        for (const StackContent& entry : column) Linked(storage, entry.StackObject);
      }
    }
    if (HoldsStockFor(storage, pile)) return storage;
  }
  return {};
}

}  // namespace sandbar
