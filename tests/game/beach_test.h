#pragma once

#include <deque>

#include "game/features/activities/activity_action.h"
#include "game/features/buyer/components.h"
#include "game/features/common/components.h"
#include "game/features/issue_zone/components.h"
#include "game/features/queue/components.h"
#include "game/features/stack/components.h"
#include "game/services/activities_service.h"
#include "tests/game/resort_test.h"

namespace sandbar {

// The finished resort, for tests of its buyers and staff.
class BeachTest : public ResortTest {
 protected:
  static constexpr float kLongEnough = 90;  // seconds for any one errand

  // Every task is done, and everything is bought but the boat and `without`. There are no assistants.
  static PreparedSave Finished(const std::vector<KNTag>& without = {});
  // The same, but at this task of three that never end.
  PreparedSave AtTask(int index, const std::vector<KNTag>& without = {});
  // With the staff's upgrades too.
  static PreparedSave FullyStaffed();

  // No buyer is on the beach, and none comes until it is let in.
  void StartQuiet(const PreparedSave& save = Finished());
  // Returns in the frame of its spawn.
  Entity LetIn(KNTag activity);
  // A buyer that does nothing of its own accord.
  Entity LetInIdler();
  Entity EmployAssistant();
  static void SetStaffValue(KNTag parameter, float value);

  // For a building or a worker, as its pay zone would.
  static void PayInFull(KNTag key);

  static ActivityData& ScriptOf(KNTag activity);
  // Null when the activity has no such step.
  template <class Step>
  static Step* StepOf(KNTag activity) {
    for (const auto& step : ScriptOf(activity).activityActions) {
      if (auto* found = dynamic_cast<Step*>(step.get())) return found;
    }
    return nullptr;
  }

  static Entity QueueOf(KNTag tag);
  static Entity MainCounter() { return BuildingOf(KNTags::Buildings__Main_Issue_Zone); }
  static Entity Bar() { return All<PartialIssueZone>().at(0); }
  // The counter's pile of this product.
  static Entity PileOf(KNTag product);
  static int LoadOf(Entity owner) { return owner.Get<Stack>().Count(); }

  // Both return when the items have landed.
  void Give(Entity owner, KNTag item, int count = 1);
  void FillCounters();

  // Counts an event from now on.
  template <class... Payload>
  const int& CountEvents(KNEvent event, Payload... expected) {
    int& count = _counts.emplace_back();
    The<IKNEventsService>().AddListener(
        event, KNCallback<Payload...>(&_listener, [=, &count](KNEvent, const Payload&... payload) {
          count += ((payload == expected) && ...);
        }));
    return count;
  }
  const int& CountHaptics();

 private:
  std::deque<int> _counts;
  Tracked _listener;
};

}  // namespace sandbar
