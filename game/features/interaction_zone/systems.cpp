/*
 * Decides who counts as standing in a zone. A SimpleInteractionZone admits on contact, while an
 * InteractionZone first makes a pending entry, an entity of its own that
 * InteractionZoneTimerSystem counts down and then turns into membership. Members are kept in the
 * zone's CanInteract, which is changed here through Join and Leave alone. The indicator system
 * just reads the pending entries.
 */
#include "game/features/interaction_zone/systems.h"

#include "framework/physics/contacts.h"
#include "game/features/player/components.h"

namespace sandbar {
namespace {

template <class Contacts>
void ForEachContact(Entity zone, auto&& visit) {
  if (const Contacts* contacts = zone.Find<Contacts>()) {
    for (const PackedEntity other : contacts->Other) visit(other);
  }
}

void Join(Entity zone, PackedEntity member) { zone.SafeAdd<CanInteract>().InteractingPackedEntity.Add(member); }

void Leave(Entity zone, PackedEntity member) {
  CanInteract* occupied = zone.Find<CanInteract>();
  if (!occupied) return;
  occupied->InteractingPackedEntity.Remove(member);
  // Other code tests for CanInteract alone, so an empty set left behind would make the zone look
  // occupied.
  if (occupied->InteractingPackedEntity.empty()) zone.Remove<CanInteract>();
}

// Goes through the last step's contacts. Whoever qualifies and is still enough is admitted; whoever moves too much, or
// has gone, is dismissed.
void HandleContacts(Entity zone, bool movingInteraction, auto&& qualifies, auto&& admit, auto&& dismiss) {
  const auto touch = [&](PackedEntity packed, bool staying) {
    const Entity other = FindLinked(zone, packed);
    if (!other || !qualifies(other)) return;
    if (movingInteraction || !other.Has<IsMoving>()) {
      admit(other);
    } else if (staying) {
      dismiss(packed);
    }
  };
  // Exits are handled last, so whoever both touched and left in the same step ends up outside.
  ForEachContact<KNTrigger3D_Enter>(zone, [&](PackedEntity other) { touch(other, false); });
  ForEachContact<KNTrigger3D_Stay>(zone, [&](PackedEntity other) { touch(other, true); });
  // The dead too: nothing else would ever empty their zone.
  ForEachContact<KNTrigger3D_Exit>(zone, dismiss);
}

}  // namespace

void SimpleInteractionZoneSystem::Tick(SystemGroup&) {
  for (auto [zone, settings] : _zones) {
    HandleContacts(
        zone, settings.movingInteraction, [](Entity) { return true; }, [&](Entity other) { Join(zone, other); },
        [&](PackedEntity other) { Leave(zone, other); });
  }
}

void InteractionZoneSystem::Tick(SystemGroup&) {
  for (auto [zone, settings] : _zones) {
    const auto qualifies = [&](Entity other) {
      const TagRef* tags = other.Find<TagRef>();
      return tags && HasTag(tags->tags, settings.canInteractTags);
    };
    HandleContacts(
        zone, settings.movingInteraction, qualifies, [&](Entity other) { BeginWaiting(zone, other); },
        [&](PackedEntity other) { Dismiss(zone, other); });
  }
}

Entity InteractionZoneSystem::HasTimerWithInteracting(PackedEntity zone, PackedEntity other) const {
  for (auto [entry, timer] : _pending) {
    if (timer.InteractionZonePackedEntity == zone && timer.InteractingPackedEntity == other) return entry;
  }
  return {};
}

void InteractionZoneSystem::BeginWaiting(Entity zone, Entity other) const {
  const CanInteract* occupied = zone.Find<CanInteract>();
  // Stay contacts keep coming while someone stands there. Without this check each of them would
  // start another wait for the same visitor.
  if ((occupied && occupied->InteractingPackedEntity.Contains(other)) || HasTimerWithInteracting(zone, other)) return;
  zone.GetWorld().NewEntity().Add<InteractionZoneTimer>(zone.Get<InteractionZone>().delayToCanInteract, zone, other);
}

void InteractionZoneSystem::Dismiss(Entity zone, PackedEntity other) const {
  // The visitor may be a member already or still waiting, so both traces are cleared.
  Leave(zone, other);
  if (const Entity entry = HasTimerWithInteracting(zone, other)) entry.Delete();
}

void InteractionZoneTimerSystem::Tick(SystemGroup&) {
  for (auto [entry, timer] : _pending) {
    timer.Timer -= Time::Delta();
    const Entity zone = FindLinked(entry, timer.InteractionZonePackedEntity);
    // With a delay of 1 and ticks of 0.25 the timer goes 0.75, 0.5, 0.25, 0, and the fourth tick
    // admits. If the zone is gone, the entry is deleted at once and nobody joins.
    if (zone && timer.Timer > 0) continue;
    if (zone) Join(zone, timer.InteractingPackedEntity);
    entry.Delete();
  }
}

void InteractionZoneTimerIndicatorSystem::Tick(SystemGroup&) {
  for (auto [zone, settings, ring] : _zones) {
    if (const Entity entry = FindPendingEntry(zone, _pending)) {
      // Turns time left into time waited: a delay of 2 with 0.5 left shows 1.5 of 2.
      ring.Show(settings.delayToCanInteract - entry.Get<InteractionZoneTimer>().Timer, settings.delayToCanInteract);
    } else {
      ring.Hide();
    }
  }
}

}  // namespace sandbar
