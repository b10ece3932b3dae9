/*
 * Declares the system that matches queueing buyers with the start points of a surfboard area.
 */
#pragma once

#include "game/features/queue/components.h"
#include "game/features/surfboard/components.h"
#include "game/features/system_basics.h"
#include "game/services/buildings_service.h"

namespace sandbar {

class SurfboardAreaQueueSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  // Area and queue zone sit on the same entity.
  Filter<SurfboardArea, With<QueueZone>> _queues;
  Injected<BuildingsService> _buildings;
};

}  // namespace sandbar
