// An item's way into a stack: it is asked for, assigned to a column, flies, lands, and may credit the wallet.
#pragma once

#include "framework/events/kn_events_service.h"
#include "game/features/destroy/components.h"
#include "game/features/stack/stacking.h"
#include "game/services/audio_service.h"
#include "game/services/item_service.h"
#include "game/services/vibrations_service.h"

namespace sandbar {

// Gives a loose item to whoever touches it.
class StackPickupActionSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<With<Pickup, TransformRef, Spawned>, Without<PickupAction, PickupIgnoreTimer, InStack, WasPickup, NotPickable>>
      _loose;
};

// Assigns each newly sent item to a column, and starts its flight.
class StackPickupSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  bool CanTake(Entity target, const PickupAction& action) const;
  void PlayFeedback(const PickupAction& action) const;

  SentItems _sent;
  Capacities _capacities;
  Injected<VibrationsService> _vibrations;
  Injected<AudioService> _audio;
};

class StackMoveSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<StackMove, With<PickupAction, Spawned>, Without<InStack>> _flying;
};

class TweenStackMoveSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<TweenStackMove, With<PickupAction, Spawned>, Without<InStack>> _tossed;
};

class StackAddItemSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<StackAddItem> _credits;
  Injected<ItemService> _items;
  Injected<IKNEventsService> _events;
};

// Half the item's size; zero without a BoundsRef.
Vec3 ExtentsOf(Entity item);

}  // namespace sandbar
