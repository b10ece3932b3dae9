/*
 * Declares the system that passes items from a pile to a carrier, with the choice of item kept
 * apart from the handover.
 */
#pragma once

#include "framework/events/kn_events_service.h"
#include "game/features/interaction_zone/components.h"
#include "game/features/pickup/components.h"
#include "game/features/stack/stacking.h"
#include "game/services/save_service.h"

namespace sandbar {

class PickupFromStackSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  void TakeOne(Entity pile, Entity carrier) const;
  void TakeAll(Entity pile, Entity carrier) const;
  bool MayTake(Entity carrier, Entity item) const;
  void HandOver(const StackSlot& slot, Entity pile, Entity carrier, bool tossed) const;
  void MarkTaken(Entity pile) const;

  // Adding PickupIgnoreTimer in Tick drops the zone from this filter, which is what spaces the
  // takes.
  Filter<PickupZone, With<CanInteract>, Without<PickupIgnoreTimer>> _zones;
  Capacities _capacities;
  Injected<IKNEventsService> _events;
  Injected<SaveService> _saves;
};

}  // namespace sandbar
