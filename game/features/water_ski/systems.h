/*
 * Declares the water ski queue system and fits the shared ride systems to boats and their riders.
 */
#pragma once

#include "game/features/queue/components.h"
#include "game/features/ride/systems.h"
#include "game/features/water_ski/components.h"
#include "game/services/buildings_service.h"

namespace sandbar {

class WaterSkiQueueSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<WaterSkiArea, With<QueueZone>> _queues;
  Injected<BuildingsService> _buildings;
};

// Adds nothing to its base; the template argument limits it to water ski boats.
class CheckWaterSkiBusySystem final : public RideEndSystem<With<WaterSkiBoat>> {};
class InteractWithWaterSkiSystem final : public RiderSystem<InteractWithWaterSki> {};

}  // namespace sandbar
