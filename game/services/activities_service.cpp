/*
 * Indexes the database's activities by tag, so that lookups and the random draw read the map
 * alone.
 */
#include "game/services/activities_service.h"

#include "platform/core/random.h"

namespace sandbar {

void ActivitiesService::Init() {
  LoadData();
  _isInitialized = true;
}

void ActivitiesService::LoadData() {
  _activitiesMapping.Clear();
  // The map points at the database's records instead of copying them; if the records move,
  // LoadData has to run again.
  for (const ActivityData& data : _activitiesDatabase->ActivitiesData())
    _activitiesMapping.Add(data.activityTag, &data);
}

const ActivityData* ActivitiesService::GetActivityData(KNTag activityTag) const {
  const auto* data = _activitiesMapping.Find(activityTag);
  return data ? *data : nullptr;
}

KNTag ActivitiesService::GetRandomMainActivityTag() const {
  std::vector<KNTag> tags;
  for (const auto& [tag, data] : _activitiesMapping) {
    if (data->mainActivity) tags.push_back(tag);
  }
  return tags.at(Random::Index(tags.size()));
}

}  // namespace sandbar
