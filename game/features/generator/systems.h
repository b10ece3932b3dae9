/*
 * Declares the systems that bring forth stock at generators. LongGenerator is split between two of
 * them by HasItem: the spawning system takes those without it, the other those with it, so one
 * generator never matches both filters.
 */
#pragma once

#include "game/features/common/components.h"
#include "game/features/drop/components.h"
#include "game/features/generator/components.h"
#include "game/features/interaction_zone/components.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/features/stack/stacking.h"
#include "game/services/products_service.h"

namespace sandbar {

class GeneratorSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  // Needs someone in the zone, and skips a generator for as long as it carries DropCooldownTimer.
  Filter<Generator, With<CanInteract>, Without<DropCooldownTimer>> _generators;
  Capacities _capacities;
  Spawner _spawner;
  Injected<ProductsService> _products;
};

// Starts a product growing when there is room for it.
class LongGeneratorSpawnSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<LongGenerator, Without<PickupIgnoreTimer, HasItem>> _idle;
  Spawner _spawner;
  Injected<ProductsService> _products;
};

class LongGeneratorSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<LongGenerator, HasItem> _growing;
};

}  // namespace sandbar
