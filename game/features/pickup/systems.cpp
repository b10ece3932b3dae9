/*
 * Hands items from a pile to the first member of a zone, either one or all that pass. A candidate
 * has to match the carrier's wish, then find room and get past the trash rule, before HandOver
 * sends it off and vacates its slot. Each round ends by marking the pile in the save and starting
 * a cooldown that keeps the zone out of the filter.
 */
#include "game/features/pickup/systems.h"

#include "game/features/interaction_zone/occupancy.h"
#include "game/features/save/systems.h"

namespace sandbar {
namespace {

bool Wants(Entity carrier, Entity item) {
  const TakeCertainItem* wish = carrier.Find<TakeCertainItem>();
  if (!wish || wish->itemTag.IsNone()) return true;
  // With a wish set, an item without tags is turned down.
  return item.Has<TagRef>() && HasTag(wish->itemTag, item.Get<TagRef>().tags);
}

// Whoever carries trash may take nothing but cash.
bool IsRefused(Entity carrier, Entity item) {
  return item.Has<TagRef>() && !IsTagged(item, KNTags::Items__Cash) &&
         HoldsAny(carrier, [](Entity held) { return IsTagged(held, KNTags::Items__Trash); });
}

}  // namespace

void PickupFromStackSystem::Tick(SystemGroup&) {
  for (auto [zone, settings] : _zones) {
    const Entity pile = Linked(zone, settings.stackObject);
    const Entity carrier = FirstMember(zone);
    if (!carrier || !carrier.Has<Stack>()) continue;
    settings.pickupAll ? TakeAll(pile, carrier) : TakeOne(pile, carrier);
    MarkTaken(pile);
    zone.SafeAdd<StackUpdate>();
    // The cooldown starts even when no item changed hands.
    zone.Add<PickupIgnoreTimer>(settings.pickupCooldown);
  }
}

void PickupFromStackSystem::TakeOne(Entity pile, Entity carrier) const {
  const StackSlot slot = FindNextOf(pile, [&](Entity item) { return Wants(carrier, item); });
  if (slot && MayTake(carrier, slot.item)) HandOver(slot, pile, carrier, false);
}

void PickupFromStackSystem::TakeAll(Entity pile, Entity carrier) const {
  for (Stack::Column& column : pile.Get<Stack>().StacksContent) {
    // Runs from the top down, so vacating a slot leaves the lower indices valid. Testing before
    // the decrement ends the loop at 0 without using a wrapped index.
    for (size_t height = column.size(); height-- > 0;) {
      const Entity item = FindLinked(pile, column[height].StackObject);
      if (!item || !item.Has<InStack>() || IsFlying(item) || !Wants(carrier, item) || !MayTake(carrier, item)) continue;
      HandOver({item, &column, height}, pile, carrier, IsTagged(item, KNTags::Items__Cash));
    }
  }
}

bool PickupFromStackSystem::MayTake(Entity carrier, Entity item) const {
  // An item that is destroyed on arrival needs no room. Room is asked for again with each item.
  return (item.Get<Pickup>().destroyOnComplete || _capacities.RoomIn(carrier) > 0) && !IsRefused(carrier, item);
}

void PickupFromStackSystem::HandOver(const StackSlot& slot, Entity pile, Entity carrier, bool tossed) const {
  SendToCarrier(slot.item, carrier).TweenMove = tossed;
  slot.Vacate();
  if (pile.Has<TagRef>() && slot.item.Has<TagRef>()) {
    _events->Broadcast(KNEvents::Game__Pick_Stack_Item, FirstTagOf(pile), FirstTagOf(slot.item),
                       slot.item.Get<Pickup>().count);
  }
}

void PickupFromStackSystem::MarkTaken(Entity pile) const {
  const HasID* id = pile.Find<HasID>();
  // Piles without an ID or without an entry in the save are skipped, so no new entry is made here.
  if (id && _saves->Has(StackKey(*id))) _saves->Save(StackKey(*id), true);
}

}  // namespace sandbar
