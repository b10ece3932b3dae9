/*
 * Declares the system that watches interaction zones for the moment they become occupied, and
 * passes their events to the events service.
 */
#pragma once

#include "framework/events/kn_events_service.h"
#include "game/features/interaction_zone/components.h"
#include "game/features/send_event_zone/components.h"
#include "game/features/system_basics.h"

namespace sandbar {

class SendEventZoneSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<SendEventZone, With<InteractionZone>> _zones;
  Injected<IKNEventsService> _events;
};

}  // namespace sandbar
