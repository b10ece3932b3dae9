/*
 * Drives each buyer through the steps of its activity, using two marker components to record how
 * far the current step has come. One pass starts steps, the next polls them, and the last ends
 * them and moves on to the next index or removes the activity. A second system turns a requested
 * change into a new activity once the old one is gone.
 */
#include "game/features/activities/systems.h"

#include "game/features/activities/activity_action.h"

namespace sandbar {

void PerformActivityActionsSystem::Tick(SystemGroup& systems) {
  // No step runs until all four services are ready, since steps and activity data draw on them.
  if (!_activities->IsInitialized() || !_buildings->IsInitialized() || !_workers->IsInitialized() ||
      !_workerParameters->IsInitialized()) {
    return;
  }
  for (auto [buyer, activity] : _starting) {
    IActivityAction& action = GetCurrentActivityAction(DataOf(activity), activity);
    action.Init(systems, *_container);
    action.Start(buyer);
    buyer.Add<ActivityActionStarted>();
  }
  for (auto [buyer, activity] : _running) {
    if (GetCurrentActivityAction(DataOf(activity), activity).CheckCompletion(buyer))
      buyer.Add<ActivityActionCompleted>();
  }
  for (auto [buyer, activity] : _completed) {
    // Fetched before End, which may remove the Activity component and with it the tag needed for
    // the lookup.
    const ActivityData& data = DataOf(activity);
    GetCurrentActivityAction(data, activity).End(buyer);
    // The step may have ended the whole activity.
    if (buyer.Has<Activity>() && !SetNextAction(data, activity)) buyer.Remove<Activity>();
    // Cleared even if the activity is gone. Otherwise the next one would be taken as already
    // started. The following step begins on the next tick, as the starting pass is over.
    buyer.Remove<ActivityActionStarted, ActivityActionCompleted>();
  }
}

const ActivityData& PerformActivityActionsSystem::DataOf(const Activity& activity) const {
  return NotNull(_activities->GetActivityData(activity.activityTag));
}

IActivityAction& PerformActivityActionsSystem::GetCurrentActivityAction(const ActivityData& activityData,
                                                                        const Activity& activity) {
  // The index is checked, so an activity with no steps throws here.
  return *activityData.activityActions.at(activity.currentActionIndex);
}

bool PerformActivityActionsSystem::SetNextAction(const ActivityData& activityData, Activity& activity) {
  // With three steps, index 1 moves to 2 and gives true; index 2 stays and gives false.
  if (activity.currentActionIndex + 1 >= std::ssize(activityData.activityActions)) return false;
  ++activity.currentActionIndex;
  return true;
}

void ChangeActivitySystem::Tick(SystemGroup&) {
  for (auto [buyer, change] : _requests) {
    // The new activity begins at step 0, the default index.
    buyer.Add<Activity>(change.newActivityTag);
    buyer.Remove<ActivityActionStarted, ActivityActionCompleted, ChangeActivity>();
  }
}

}  // namespace sandbar
