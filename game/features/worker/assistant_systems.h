// Assistants only ever ask to walk. Zones do the rest, once they stand in the right one with the right wish.
#pragma once

#include "game/features/player/systems.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/features/worker/components.h"
#include "game/features/worker/restocking.h"

namespace sandbar {

using Assistants = Filter<Assistant, Worker, Spawned, Without<Destroy>>;

// Keeps as many assistants on the beach as the upgrade says.
class AssistantSpawnSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Assistants _assistants;
  Spawner _spawner;
  Injected<WorkerParametersService> _parameters;
};

// Gives idle assistants a role: cleaning first, then carrying, and otherwise rest.
class UniversalWorkerControlSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  // An area that has something dirty and no cleaner at work; false when there is none.
  Entity CanSetCleaner() const;
  bool CanSetCourier() const { return static_cast<bool>(_restocking.FindEmptiestPile()); }

  Assistants _assistants;
  Filter<CleanerSettings> _areas;
  Restocking _restocking;
};

class CleanerNavigationSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  static void FindNewTarget(Entity cleaner, const CleanerSettings& area);
  static void GoToTarget(Entity cleaner, const CleanerSettings& area);
  static void FindTrashDrop(Entity cleaner, const CleanerSettings& area);
  static void GoToTrashDrop(Entity cleaner);
  static void End(Entity cleaner);

  Filter<Cleaner, Assistant, Spawned, Without<Destroy>> _cleaners;
  Injected<WorkerParametersService> _parameters;
};

// Each step answers the one that comes next.
class CourierNavigationSystem final : public KNECSSystem {
  using Step = Courier::Sequence;

  void Tick(SystemGroup&) override;
  Step Perform(Entity courier, Step step) const;
  Step FindNewTarget(Entity courier) const;
  Step FindStorage(Entity courier) const;
  Step GoToStorage(Entity courier) const;
  static Step GoToTarget(Entity courier);
  static Step End(Entity courier);

  Filter<Courier, Assistant, Spawned, Without<Destroy>> _couriers;
  Restocking _restocking;
  Injected<WorkerParametersService> _parameters;
};

class RelaxNavigationSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  static void Walk(Entity assistant, Vec3 origin, Vec3 extents);

  Filter<Assistant, Worker, Relax, Spawned, Without<Destroy>> _resting;
  Filter<WorkerRelaxZone> _areas;
};

class WorkerAnimatorSystem final : public WalkAnimatorSystem<Worker> {};

}  // namespace sandbar
