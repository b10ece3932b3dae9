/*
 * Declares the steps that pace spawn points, spawn buyers and walk bots. They share no fields and
 * hand work on through components: the marking step leaves SpawnMarker entities for the spawning
 * step, and walking answers a MoveTarget by removing it.
 */
#pragma once

#include "game/features/buyer/components.h"
#include "game/features/common/components.h"
#include "game/features/jet_ski/components.h"
#include "game/features/pay_zone/purchases.h"
#include "game/features/player/systems.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/features/water_ski/components.h"
#include "game/services/activities_service.h"
#include "game/services/game_settings_service.h"
#include "game/services/tutorial_service.h"
#include "game/services/worker_parameters_service.h"

namespace sandbar {

// Paces the spawn points, while the beach has room for more buyers.
class BuyerSpawnMarkingSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<With<SpawnPoint>, Without<Delay>> _ready;
  // Buyers already due to leave are not counted, so their room on the beach is free at once.
  Filter<Buyer, Spawned, Without<Destroy>> _buyers;
  Injected<GameSettingsService> _settings;
};

// Turns each marker into at most one buyer, within the limit of the linked point.
class BuyerSpawnSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  int CountBuyersOf(Entity point) const;
  int GetMaxSpawnedBuyers(const SpawnPoint& point) const;
  void SpawnBuyer(Entity point);
  void MarkIfFirst(Entity buyer, Entity point) const;

  Filter<SpawnMarker> _markers;
  // Searched afresh for every count, so no tally has to be kept in step when a buyer leaves.
  Filter<LinkedSpawnPoint> _linked;
  Spawner _spawner;
  Purchases _purchases;
  Injected<GameSettingsService> _settings;
  Injected<ActivitiesService> _activities;
  Injected<BuildingsService> _buildings;
  Injected<TaskService> _tasks;
  Injected<TutorialService> _tutorial;
  std::vector<KNTag> _available;  // kept for its memory
};

// Walks buyers and staff to their targets.
class BotMoveSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  float SpeedOf(Entity worker) const;

  // A bot with one of the excluded components keeps its MoveTarget but is not steered, and so
  // cannot arrive until that component is gone.
  Filter<MoveTarget, NavMeshAgentRef, With<GraphicTransformRef, Spawned>,
         Without<InteractWithJetSki, InteractWithWaterSki, Destroy>>
      _walkers;
  Injected<WorkerParametersService> _workerParameters;
};

class BuyerAnimatorSystem final : public WalkAnimatorSystem<Buyer> {};

}  // namespace sandbar
