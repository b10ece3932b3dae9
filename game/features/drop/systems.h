/*
 * Declares the step that drops items into piles and the countdown of the DropCooldownTimer, which
 * generators add as well, so one timer system serves both.
 */
#pragma once

#include "framework/ecs/timer_here_system.h"
#include "framework/events/kn_events_service.h"
#include "game/features/drop/components.h"
#include "game/features/interaction_zone/components.h"
#include "game/features/stack/stacking.h"
#include "game/services/audio_service.h"

namespace sandbar {

class DropZoneSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<DropZone, With<CanInteract>> _zones;
  Capacities _capacities;
  Injected<IKNEventsService> _events;
  Injected<AudioService> _audio;
};

class DropCooldownTimerSystem final : public TimerHereSystem<DropCooldownTimer> {};

}  // namespace sandbar
