// What stacks do with the items that they hold.
#pragma once

#include "framework/ecs/timer_here_system.h"
#include "game/features/player/components.h"
#include "game/features/save/components.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/features/stack/stacking.h"
#include "game/presentation/camera/rig.h"
#include "game/services/item_service.h"
#include "game/services/save_service.h"

namespace sandbar {

// Works off InitStackOnce requests. Each is removed once handled, whether or not items were
// spawned for it.
class InitStackSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  void Fill(Entity pile, const InitStackOnce& contents) const;

  Filter<InitStackOnce, With<Stack>> _unfilled;
  Spawner _spawner;
  Injected<SaveService> _saves;
  Injected<ItemService> _items;
};

// Sways landed items with the carrier's movement. Velocity is optional and therefore not in the
// filter.
class StackAnimationSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<Stack, StackAnimation> _swaying;
};

// Spaces each column's items by their heights.
class StackUpdateSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<Stack> _stacks;
};

// Sets the carrier's in-hand animation flag on every tick from whether its stack lists anything.
// The carrier also needs an AnimatorRef, which the filter does not check.
class StackAnimateHandSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<Stack, StackAnimateHand> _carriers;
};

class PickupIgnoreTimerSystem final : public TimerHereSystem<PickupIgnoreTimer> {};

// Gives a stack a marker while it is full.
class SpawnMaxIndicatorSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<SpawnMaxIndicator, Stack> _stacks;
  // Asked anew each tick, so an upgrade that raises the capacity also takes the marker away.
  Capacities _capacities;
  Spawner _spawner;
};

// Keeps each marker over the top of its stack.
class UpdateMaxIndicatorSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<MaxIndicator, TransformRef, Spawned> _markers;
  CameraRigs _rigs;
};

// Empties stacks on request. The owner must have a Stack, although the filter asks only for
// ClearStack.
class ClearStackSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<ClearStack> _requests;
};

}  // namespace sandbar
