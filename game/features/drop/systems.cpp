/*
 * Moves one item at a time from a carrier in the zone to the zone's pile. A zone acts when it has
 * no cooldown and its pile has room; each drop then starts the cooldown anew.
 */
#include "game/features/drop/systems.h"

#include "game/features/interaction_zone/occupancy.h"
#include "game/features/player/components.h"

namespace sandbar {
namespace {

// The highest item that the zone accepts.
StackSlot FindItemToDrop(Entity carrier, const DropZone& zone) {
  const auto accepted = [&](Entity item) {
    return item.Has<TagRef>() && HasTag(zone.dropItemTags, item.Get<TagRef>().tags);
  };
  StackSlot highest;
  if (!carrier.Has<Stack>()) return highest;
  for (Stack::Column& column : carrier.Get<Stack>().StacksContent) {
    const StackSlot slot = FindTopOf(carrier, column, accepted);
    // With acceptable items at heights 3 and 5 in two columns, 5 wins; on a tie the earlier column
    // keeps it.
    if (slot && (!highest || slot.height > highest.height)) highest = slot;
  }
  return highest;
}

}  // namespace

void DropZoneSystem::Tick(SystemGroup&) {
  for (auto [zone, settings] : _zones) {
    const Entity pile = Linked(zone, settings.stackObject);
    if (zone.Has<DropCooldownTimer>() || !_capacities.PileHasRoom(pile)) continue;
    StackSlot slot;
    // The assignment is also the test: an empty slot passes to the next member, and a filled one
    // stays in slot for the code below.
    const Entity carrier = FindMember(zone, [&](Entity member) { return slot = FindItemToDrop(member, settings); });
    if (!carrier) continue;

    if (carrier.Has<Player>()) _audio->PlaySound(KNTags::SFX__Collect_Resource);
    SendToStack(slot.item, pile).DestroyOnComplete = settings.destroyOnComplete;
    AnimateHandOver(slot.item, false);
    slot.Vacate();
    carrier.SafeAdd<StackUpdate>();
    zone.Add<DropCooldownTimer>(settings.dropCooldown);
    _events->Broadcast(KNEvents::Game__Item_Dropped, FirstTagOf(slot.item));
  }
}

}  // namespace sandbar
