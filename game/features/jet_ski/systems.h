/*
 * Fits the shared queue, ride and cleaning code to jet skis, mostly by choosing filters and
 * components.
 */
#pragma once

#include "game/features/common/cleaning.h"
#include "game/features/jet_ski/components.h"
#include "game/features/player/components.h"
#include "game/features/queue/components.h"
#include "game/features/ride/systems.h"
#include "game/services/buildings_service.h"

namespace sandbar {

class RideJetSkiQueueSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<RideJetSkiQueue, With<QueueZone>> _queues;
  Injected<BuildingsService> _buildings;
};

// Dirty jet skis are left out here; CleanJetSkiSystem is the one that takes them.
class CheckJetSkiBusySystem final : public RideEndSystem<With<JetSki>, Without<Dirty>> {};
class InteractWithJetSkiSystem final : public RiderSystem<InteractWithJetSki> {};

class CleanJetSkiSystem final : public CleaningSystem {
  void Tick(SystemGroup&) override;

  // Cleaning makes no headway while the jet ski is InProgress or Busy.
  Filter<JetSki, Dirty, Without<InProgress, Busy>> _jetSkis;
};

class UpdateJetSkiGraphicSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<JetSki, TimerIndicator, AnimatorRef> _jetSkis;
};

}  // namespace sandbar
