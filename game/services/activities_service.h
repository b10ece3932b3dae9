#pragma once

#include "framework/core/kn_inject.h"
#include "game/data/activities_database.h"
#include "platform/core/ordered_map.h"

namespace sandbar {

class ActivitiesService final : public IKNService {
 public:
  void Init();
  void LoadData();
  bool IsInitialized() const { return _isInitialized; }

  // Null when there is no such activity.
  const ActivityData* GetActivityData(KNTag activityTag) const;
  // Throws when there is no main activity.
  KNTag GetRandomMainActivityTag() const;

 private:
  KNInject<ActivitiesDatabase> _activitiesDatabase{this};
  KNInjectMethod _markInit{this, &ActivitiesService::Init};
  OrderedMap<KNTag, const ActivityData*> _activitiesMapping;
  bool _isInitialized = false;
};

}  // namespace sandbar
