// The rules of stacks that many systems share.
#pragma once

#include "game/features/destroy/components.h"
#include "game/features/stack/components.h"
#include "game/features/system_basics.h"
#include "game/services/player_parameters_service.h"
#include "game/services/worker_parameters_service.h"

namespace sandbar {

// The items that have been sent to a stack, which lists them only once StackPickupSystem has run.
using SentItems = Filter<PickupAction, With<TagRef, Spawned>, Without<WasPickup, InStack, StackMove, TweenStackMove>>;

// A field of the systems that need to know how much a carrier or pile holds.
class Capacities {
 public:
  // Or kNoLimit.
  int Of(Entity owner) const;
  // How many more items may be sent to it; 0 for an entity without a stack. Those that have been sent already count,
  // since one too many would be turned away and lie outside any stack.
  int RoomIn(Entity owner) const;
  // The same test by a pile's own limit, whoever owns it.
  bool PileHasRoom(Entity pile) const;

 private:
  int SentTo(Entity owner) const;

  SentItems _sent;
  Injected<PlayerParametersService> _playerParameters;
  Injected<WorkerParametersService> _workerParameters;
};

// Whether a pile is below its own limit, with `reserved` more counted in.
inline bool HasRoom(const Stack& pile, int reserved = 0) {
  return pile.maxObjStackCount == kNoLimit || int64_t{pile.Count()} + reserved < pile.maxObjStackCount;
}

// An item and its place in a stack; false when a search found none.
struct StackSlot {
  Entity item{};
  Stack::Column* column = nullptr;
  size_t height = 0;

  explicit operator bool() const { return static_cast<bool>(item); }
  // Frees the place. Send the item somewhere, or destroy it.
  void Vacate() const { column->erase(column->begin() + static_cast<ptrdiff_t>(height)); }
};

// The topmost live item of one of the owner's columns that passes the test.
StackSlot FindTopOf(Entity owner, Stack::Column& column, auto&& passes) {
  for (size_t height = column.size(); height-- > 0;) {
    const Entity item = FindLinked(owner, column[height].StackObject);
    if (item && passes(item)) return {item, &column, height};
  }
  return {};
}

// The item that a pile gives next: the topmost that has landed and passes the test, in the last column that has one.
StackSlot FindNextOf(Entity pile, auto&& passes) {
  auto& columns = pile.Get<Stack>().StacksContent;
  for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
    const StackSlot slot = FindTopOf(pile, *column, [&](Entity item) { return item.Has<InStack>() && passes(item); });
    if (slot) return slot;
  }
  return {};
}

inline StackSlot FindNextOf(Entity pile) {
  return FindNextOf(pile, [](Entity) { return true; });
}

// Whether any live item of the owner's stack passes the test.
bool HoldsAny(Entity owner, auto&& passes) {
  for (Stack::Column& column : owner.Get<Stack>().StacksContent) {
    if (FindTopOf(owner, column, passes)) return true;
  }
  return false;
}

inline bool IsFlying(Entity item) { return item.Has<StackMove>() || item.Has<TweenStackMove>(); }

// Makes the item fly into the target's stack, wherever it lay or was flying to.
PickupAction& SendToStack(Entity item, Entity target);
// The same for an item that a carrier picks up, which does what its Pickup says.
PickupAction& SendToCarrier(Entity item, Entity carrier);

// Empties the owner's stack, and hands each of its live items to `take`, top first. An item that is gone already
// throws, unless it is to be skipped.
void TakeItemsOf(Entity owner, bool skipGone, auto&& take) {
  for (Stack::Column& column : owner.Get<Stack>().StacksContent) {
    for (; !column.empty(); column.pop_back()) {
      const PackedEntity entry = column.back().StackObject;
      if (const Entity item = skipGone ? FindLinked(owner, entry) : Linked(owner, entry)) take(item);
    }
  }
}
// Empties the owner's stack, and asks for its items to be despawned.
void DestroyItemsOf(Entity owner, bool skipGone = false);

// Tells the item's animator, if it has one, that it is now carried or put down.
void AnimateHandOver(Entity item, bool picked);

}  // namespace sandbar
