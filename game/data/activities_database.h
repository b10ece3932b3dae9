#pragma once

#include <memory>
#include <vector>

#include "framework/core/kn_database.h"
#include "game/data/tagged_records.h"

namespace sandbar {

class IActivityAction;

// The script of one thing that a buyer can do.
struct ActivityData {
  KNTag activityTag;
  bool mainActivity = false;          // what a buyer comes for, as against a follow-up such as the bar
  int unlockAfterTask = 0;            // the task index from which it is available
  std::vector<KNTag> checkBuildings;  // must all be bought
  std::vector<std::shared_ptr<IActivityAction>> activityActions;  // shared by all who do it; never empty
  FIELDS(activityTag, mainActivity, unlockAfterTask, checkBuildings, activityActions)

  KNTag ActivityTag() const { return activityTag; }
  bool MainActivity() const { return mainActivity; }
  int UnlockAfterTask() const { return unlockAfterTask; }
  const std::vector<KNTag>& CheckBuildings() const { return checkBuildings; }
  const std::vector<std::shared_ptr<IActivityAction>>& ActivityActions() const { return activityActions; }

  void AfterRead(const Reader& reader) const {
    reader.Require(!activityActions.empty(), "activityActions", "an activity needs a step");
  }
};

class ActivitiesDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Activities Database"; }
  const std::vector<ActivityData>& ActivitiesData() const { return activitiesData; }

  FIELDS(activitiesData)
  void AfterRead(const Reader& reader) const {
    RequireDistinctTags(reader, "activitiesData", activitiesData, &ActivityData::activityTag);
  }

 private:
  std::vector<ActivityData> activitiesData;
};

}  // namespace sandbar
