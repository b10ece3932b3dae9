#pragma once

#include "game/features/drop/components.h"
#include "game/features/interaction_zone/components.h"
#include "game/features/pay_zone/purchases.h"
#include "game/features/player/components.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/services/audio_service.h"
#include "game/services/item_service.h"
#include "game/services/vibrations_service.h"

namespace sandbar {

// Hides the zones that were paid in an earlier run.
class InitPayZoneSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<PayZone, sandbar::Init> _new;
  Purchases _purchases;
  Injected<BuildingsService> _buildings;
};

// Hides the buildings that have not been bought.
class InitBuildingsSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<Building, sandbar::Init> _new;
  Injected<BuildingsService> _buildings;
};

// Pops a building in when it is bought.
class UnlockBuildingsSystem final : public KNECSSystem {
  void Setup(SystemGroup&, IKNContainer&) override;
  void UnlockBuilding(KNTag key);

  Filter<Building> _placed;
  Filter<PayZone> _zones;
  Filter<CharacterControllerRef> _walkers;
  Injected<BuildingsService> _buildings;
  Injected<VibrationsService> _vibrations;
};

class PayZoneGraphicSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  void Pulse(Entity zone, const PayZoneGraphic& graphic) const;

  Filter<PayZone, PayZoneGraphic> _zones;
  Filter<InteractionZoneTimer> _pending;
  Purchases _purchases;
};

// Moves the player's money into the zone in growing drops.
class PayZoneSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  void Drop(Entity entity, PayZone& zone, Entity payer) const;
  // False when the money cannot be spawned.
  bool ThrowMoney(KNTag currency, Entity payer, Entity zone) const;
  void PayAll(KNTag key) const;

  Filter<PayZone, Without<DropCooldownTimer>> _ready;
  Purchases _purchases;
  Spawner _spawner;
  Injected<ItemService> _items;
  Injected<SaveService> _saves;
  Injected<VibrationsService> _vibrations;
  Injected<AudioService> _audio;
};

}  // namespace sandbar
