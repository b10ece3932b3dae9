#pragma once

#include "game/features/buyer/components.h"
#include "game/features/destroy/components.h"
#include "game/features/system_basics.h"
#include "game/features/worker/components.h"
#include "game/services/buildings_service.h"

namespace sandbar {

// Sends the porter round its route whenever a pile that it looks after is half empty.
class PorterSelectNavigationPointSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<Porter, Spawned, Without<MoveTarget, Destroy>> _idle;
  Injected<IKNPoolsService> _pools;
  Injected<BuildingsService> _buildings;
};

// In no group. The same for a porter who first waits for a ship to bring the goods.
class PorterSystem final : public KNECSSystem {
  enum class Sequence { StartShip, StartPorter, Portering };

  void Tick(SystemGroup&) override;
  Sequence Perform(Entity porter, Entity ship);

  Filter<PorterSettings> _teams;
  Injected<BuildingsService> _buildings;
  Sequence _sequence = Sequence::StartShip;
  bool _lapWalked = false;  // the index has wrapped to 0: once at the last point, the porter rests
};

}  // namespace sandbar
