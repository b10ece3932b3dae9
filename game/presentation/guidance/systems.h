/*
 * Declares the systems behind the guidance arrows, the notification marker and the timer rings.
 * They hold filters and services as members and pass results to each other through components,
 * chiefly ArrowsController, so a change to how one system writes that component reaches the others
 * that read it.
 */
#pragma once

#include "game/features/changing_room/components.h"
#include "game/features/common/components.h"
#include "game/features/destroy/components.h"
#include "game/features/drop/components.h"
#include "game/features/jet_ski/components.h"
#include "game/features/pay_zone/purchases.h"
#include "game/features/player/components.h"
#include "game/features/stack/components.h"
#include "game/presentation/camera/rig.h"
#include "game/presentation/guidance/components.h"
#include "game/services/item_service.h"
#include "game/services/player_parameters_service.h"
#include "game/services/worker_parameters_service.h"

namespace sandbar {

using Players = Filter<With<Player, TransformRef>>;

// Picks what the arrows lead to: the nearest thing that the current task is about. A search is false when it finds
// none.
class FindArrowsTargetSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  Entity FindTarget(const ITask& task, Entity player) const;
  Entity FindResourceTarget(KNTag tag, Vec3 from) const;
  Entity FindStackTarget(KNTag tag, Vec3 from) const;
  Entity FindBuildingTarget(KNTag tag, Vec3 from) const;
  Entity FindPayZoneTarget(KNTag tag, Vec3 from) const;
  Entity FindChangingRoomTarget(Vec3 from) const;
  Entity FindJetSkiTarget(Vec3 from) const;
  Entity FindDropZoneTarget(KNTag tag, Vec3 from) const;

  Filter<ArrowsController> _controllers;
  Players _players;
  // Items with either stack-move component are left out, so the arrows do not lead to something
  // already on its way.
  Filter<With<TagRef, Pickup, Spawned>, Without<StackMove, TweenStackMove>> _resources;
  Filter<With<TagRef, Stack>> _stacks;
  Filter<With<Building>> _buildings;
  Filter<With<PayZone>> _payZones;
  // A room leaves this filter when it loses Dirty, and the next search moves on to another.
  Filter<With<ChangingRoom, Dirty>> _dirtyRooms;
  Filter<With<JetSki, Dirty>> _dirtyJetSkis;
  Filter<With<DropZone>> _dropZones;
  Injected<TaskService> _tasks;
};

// Its flag decides between the two arrows: the direction arrow needs it false, the point arrow
// needs it true.
class CheckArrowsTargetVisibilitySystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<ArrowsController> _controllers;
  Cameras _cameras;
};

// Reads the target and its visibility, so both must be up to date before it runs.
class DirectionArrowSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  // Whether the player can afford what the target asks.
  bool CheckTargetAvailable(Entity target) const;
  // Empty when the target asks for nothing, which differs from 0, the price of a pay zone that no
  // service knows.
  std::optional<int> PriceAt(Entity target) const;

  Filter<ArrowsController> _controllers;
  Players _players;
  Purchases _purchases;
  Injected<TaskService> _tasks;
  Injected<ItemService> _items;
  Injected<PlayerParametersService> _playerParameters;
  Injected<WorkerParametersService> _workerParameters;
};

// Places the arrow at the target's own position, without an offset and without regard to price.
class PointArrowSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<ArrowsController> _controllers;
};

class SetMaxIndicatorScreenNotificationArrowTargetSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  // Excluding the marker that Tick adds keeps it from being added twice.
  Filter<MaxIndicator, With<TransformRef, Spawned>, Without<ScreenNotificationArrowTarget>> _markers;
};

// Keeps the rings parallel to the view.
class UpdateTimerIndicatorTransformSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<TimerIndicator, With<TransformRef>> _rings;
  CameraRigs _rigs;
};

}  // namespace sandbar
