/*
 * Counts the room in stacks and sends items on their way to them. A sent item carries a
 * PickupAction that names its target, and Capacities counts it by that action until the stack
 * lists it. Callers should therefore ask for room again after each send, since every send can
 * change the answer.
 */
#include "game/features/stack/stacking.h"

#include <limits>

#include "game/features/destroy/components.h"
#include "game/features/player/components.h"

namespace sandbar {

int Capacities::Of(Entity owner) const {
  const KNTag parameter = KNTags::Upgrade_Parameters__Stack_Capacity;
  // Upgrades set the capacity of players and workers, whatever limit their own Stack states.
  if (owner.Has<Player>()) return RoundToInt(_playerParameters->GetCurrentUpgradeValue(parameter));
  if (owner.Has<Worker>()) return RoundToInt(_workerParameters->GetCurrentUpgradeValue(parameter));
  return owner.Get<Stack>().maxObjStackCount;
}

int Capacities::RoomIn(Entity owner) const {
  const Stack* stack = owner.Find<Stack>();
  if (!stack) return 0;
  // With a capacity of 10, 7 items listed and 2 on their way, there is room for 1.
  const int capacity = Of(owner), count = stack->Count() + SentTo(owner);
  if (capacity == kNoLimit) return std::numeric_limits<int>::max();
  return capacity > count ? capacity - count : 0;
}

bool Capacities::PileHasRoom(Entity pile) const { return HasRoom(pile.Get<Stack>(), SentTo(pile)); }

int Capacities::SentTo(Entity owner) const {
  int count = 0;
  for (auto [item, action] : _sent)
    count += action.PickupTargetPackedEntity == owner.Pack() && !action.DestroyOnComplete;
  return count;
}

PickupAction& SendToStack(Entity item, Entity target) {
  // A flight left running would land the item in its old stack, which no longer lists it.
  if (item.Has<TweenStackMove>()) Tweens::Kill(TransformOf(item));
  // SentItems leaves out items that have any of the other four, so a leftover would hide this one
  // from SentTo.
  item.Remove<WasPickup, InStack, PickupAction, StackMove, TweenStackMove>();
  return item.Add<PickupAction>(target);
}

PickupAction& SendToCarrier(Entity item, Entity carrier) {
  const Pickup& pickup = item.Get<Pickup>();
  // Comes first because it replaces the PickupAction, and the flags must go onto the new one.
  PickupAction& action = SendToStack(item, carrier);
  action.DestroyOnComplete = pickup.destroyOnComplete;
  action.AddToItem = pickup.addToItem;
  action.ItemCount = pickup.count;
  return action;
}

void DestroyItemsOf(Entity owner, bool skipGone) {
  TakeItemsOf(owner, skipGone, [](Entity item) { item.SafeAdd<Destroy>(); });
}

void AnimateHandOver(Entity item, bool picked) {
  const PickupAnimation* animation = item.Find<PickupAnimation>();
  if (!animation) return;
  animation->objectAnimator->SetBool(animation->pickAnimatorParameter, picked);
  animation->objectAnimator->SetBool(animation->dropAnimatorParameter, !picked);
}

}  // namespace sandbar
