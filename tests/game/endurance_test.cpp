/*
 * Runs the fully staffed resort for thirty minutes of game time in steps of one second. It fails
 * when a watched bot keeps one state for five minutes, or when a kind of work was not seen during
 * the last five. After each step the two watchers note a state for each bot and stamp the work
 * they see with the current second.
 */
#include <fmt/core.h>

#include <map>

#include "game/features/activities/components.h"
#include "game/features/destroy/components.h"
#include "game/features/worker/components.h"
#include "tests/game/beach_test.h"

namespace sandbar {
namespace {

constexpr int kMinute = 60;

// Looks at the resort once a second.
class EnduranceTest : public BeachTest {
 protected:
  static constexpr int kLongestWait = 5 * kMinute;

  void WatchBuyers() {
    for (const Entity buyer : All<Buyer>()) {
      const Activity* activity = buyer.Find<Activity>();
      if (!activity) {
        // A blank state starts the bot's clock again, so a buyer without an activity is never
        // reported as stuck.
        NoteState(buyer, "");
        continue;
      }
      const std::string name = activity->activityTag.ToString();
      NoteState(buyer, fmt::format("step {} of {}", activity->currentActionIndex, name));
      const auto steps = std::ssize(ScriptOf(activity->activityTag).activityActions);
      // Reaching the last step of the script counts as completing the activity.
      if (activity->currentActionIndex == steps - 1) lastSeen[name] = second;
    }
  }

  void WatchStaff() {
    for (const Entity assistant : All<Assistant, Spawned>()) {
      const Courier* courier = assistant.Find<Courier>();
      const ActivityTarget* errand = assistant.Find<ActivityTarget>();
      const std::string role = courier ? "courier" : assistant.Has<Cleaner>() ? "cleaner" : "resting";
      lastSeen[role] = second;
      NoteState(assistant, role == "resting" ? ""
                                             : fmt::format("{} for {} with {}", role, errand ? errand->target.id : 0,
                                                           LoadOf(assistant)));
    }
    for (const Entity porter : All<Porter, Spawned>()) {
      // A load that fell since the last look means that something was delivered: from 3 to 2
      // counts, from 2 to 3 does not. The exchange stores the new load in the same step.
      if (LoadOf(porter) < std::exchange(_porterLoad, LoadOf(porter))) lastSeen["porter"] = second;
    }
  }

  std::map<std::string, int> lastSeen;  // the second at which a role last worked, or an activity was last completed
  int second = 0;

 private:
  // Any state but the blank one must pass.
  void NoteState(Entity bot, const std::string& state) {
    auto& [known, since] = _states[bot.Id()];
    if (std::exchange(known, state) != state || state.empty()) since = second;
    // The second advances by one, so a bot that is looked at each time meets the limit of 300
    // exactly.
    EXPECT_NE(second - since, kLongestWait) << ObjectOf(bot).Name() << " is stuck: " << state;
  }

  std::map<int, std::pair<std::string, int>> _states;
  int _porterLoad = 0;
};

TEST_F(EnduranceTest, TheFinishedResortRunsItselfForThirtyMinutes) {
  Start(FullyStaffed());
  for (; second < 30 * kMinute && !HasFailure(); ++second) {
    RunFor(1);
    WatchBuyers();
    WatchStaff();
  }
  for (const char* work : {"Activities/Surfing", "Activities/Water Skiing", "Activities/Jet Skiing", "Activities/Bar",
                           "cleaner", "courier", "porter"}) {
    // Work that was never seen reads as 0 here, which fails against 1800 - 300 = 1500.
    EXPECT_GT(lastSeen[work], second - kLongestWait) << work;
  }
}

}  // namespace
}  // namespace sandbar
