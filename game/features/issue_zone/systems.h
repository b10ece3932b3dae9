#pragma once

#include "framework/events/kn_events_service.h"
#include "game/features/common/components.h"
#include "game/features/generator/components.h"
#include "game/features/issue_zone/components.h"
#include "game/features/pay_zone/components.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/services/item_service.h"
#include "game/services/products_service.h"
#include "game/services/vibrations_service.h"

namespace sandbar {

// What serving at both kinds of counter shares.
class ServingSystem : public KNECSSystem {
 protected:
  // A haptic for the player who has served in person.
  void Acknowledge(Entity counter, const ServingCounter& serving) const;
  // Has the price appear at `place` and fly into the cash pile, and takes the head off the queue.
  void Charge(Entity counter, const ServingCounter& serving, const Cost& price, const SceneObject& place) const;

  Injected<IKNEventsService> _events;
  Injected<ProductsService> _products;

 private:
  Injected<VibrationsService> _vibrations;
  Injected<ItemService> _items;
};

class IssueZoneSystem final : public ServingSystem {
  void Tick(SystemGroup&) override;
  void Sell(Entity counter, const IssueZone& zone, Entity head) const;
  void Rent(Entity counter, const IssueZone& zone, Entity head) const;

  Filter<IssueZone, With<Building>> _counters;
};

class PartialIssueZoneSystem final : public ServingSystem {
  void Tick(SystemGroup&) override;

  Filter<PartialIssueZone> _counters;
  Spawner _spawner;
};

class IssueZoneTimerSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<IssueZone, TimerIndicator, With<TransformRef>> _counters;
};

class PartialIssueZoneTimerSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<PartialIssueZone, TimerIndicator, With<TransformRef>> _counters;
};

// Shows the fill level of stock items.
class ConsumableItemGraphicSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<ConsumableItemValue, ConsumableItemValueGraphic> _items;
};

// In no group. Has a marked counter's product piles laid out from the start.
class InitIssueZoneSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<IssueZone, InitIssueZone> _new;
  Injected<IKNPoolsService> _pools;
};

// In no group. Stocks a marked counter at the start.
class InitPartialIssueZoneSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<PartialIssueZone, InitIssueZone> _new;
  Spawner _spawner;
  Injected<ProductsService> _products;
};

}  // namespace sandbar
