/*
 * Declares the systems that assign, time, clean and draw changing rooms, each finding its rooms by
 * the components they carry at the moment.
 */
#pragma once

#include "game/features/changing_room/components.h"
#include "game/features/common/cleaning.h"
#include "game/features/queue/components.h"
#include "game/services/buildings_service.h"
#include "game/services/task_service.h"

namespace sandbar {

class ChangingRoomsQueueSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<ChangingRoomsQueue, With<QueueZone>> _queues;
  Injected<BuildingsService> _buildings;
};

// Times the change of clothes.
class CheckChangingRoomBusySystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<ChangingRoom, Busy, InProgress> _rooms;
};

class CleanChangingRoomSystem final : public CleaningSystem {
  void Tick(SystemGroup&) override;
  bool IsWilling(Entity cleaner) const override;

  // Dirty alone is not enough: a room that a buyer holds or uses waits.
  Filter<ChangingRoom, Dirty, Without<InProgress, Busy>> _rooms;
  Injected<TaskService> _tasks;
};

class UpdateChangingRoomGraphicSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  // No state is asked for here, since idle rooms need their door opened and ring hidden too.
  Filter<ChangingRoom, TimerIndicator> _rooms;
};

}  // namespace sandbar
