/*
 * Declares the system that runs the steps of activities and the one that swaps activities. They
 * work together through components on the buyer: the first removes a finished Activity, and the
 * second adds one only where none is left.
 */
#pragma once

#include "game/features/activities/components.h"
#include "game/features/system_basics.h"
#include "game/services/activities_service.h"
#include "game/services/buildings_service.h"
#include "game/services/worker_parameters_service.h"
#include "game/services/workers_service.h"

namespace sandbar {

// Starts, polls and ends every buyer's current step. A step can go through all three in one frame.
class PerformActivityActionsSystem final : public KNECSSystem {
  void Tick(SystemGroup& systems) override;
  const ActivityData& DataOf(const Activity& activity) const;
  static IActivityAction& GetCurrentActivityAction(const ActivityData& activityData, const Activity& activity);
  // False after the last step.
  static bool SetNextAction(const ActivityData& activityData, Activity& activity);

  // This filter and the next two exclude one another, so a buyer is in at most one of them at any
  // moment. Adding a marker moves it to the next stage.
  Filter<Activity, Without<ActivityActionStarted, ActivityActionCompleted>> _starting;
  Filter<Activity, ActivityActionStarted, Without<ActivityActionCompleted>> _running;
  Filter<Activity, ActivityActionStarted, ActivityActionCompleted> _completed;
  // Handed to each action in Init, which is how steps resolve their services.
  Injected<IKNContainer> _container;
  Injected<ActivitiesService> _activities;
  Injected<BuildingsService> _buildings;
  Injected<WorkersService> _workers;
  Injected<WorkerParametersService> _workerParameters;
};

// A request waits, without being lost, for as long as the buyer still has an Activity.
class ChangeActivitySystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<ChangeActivity, Without<Activity>> _requests;
};

}  // namespace sandbar
