#pragma once

#include "framework/events/kn_events_service.h"
#include "game/features/boat/components.h"
#include "game/features/pay_zone/components.h"
#include "game/features/system_basics.h"
#include "game/services/buildings_service.h"

namespace sandbar {

// Asks for a fresh beach, a moment after the boat has been bought.
class BoatLoadLevelSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<Boat, Building> _boats;
  Injected<IKNEventsService> _events;
  Injected<BuildingsService> _buildings;
};

}  // namespace sandbar
