#include "game/features/queue/queueing.h"

#include "game/features/common/components.h"
#include "game/features/pay_zone/components.h"

namespace sandbar {

Entity HeadOf(Entity zone, std::string_view error) {
  const auto& queue = zone.Get<QueueZone>().Queue;
  return queue.empty() ? Entity() : Linked(zone, queue.front(), error);
}

void TakeHead(Entity zone) {
  HeadOf(zone).Remove<InQueue>();
  auto& queue = zone.Get<QueueZone>().Queue;
  queue.erase(queue.begin());
}

Entity SendHeadToFacility(Entity zone, const ObjectRefs& facilities, const BuildingsService& buildings,
                          std::string_view error) {
  for (const ObjectRef object : facilities) {
    const Entity facility = Linked(zone, object, error);
    const Building* building = facility.Find<Building>();
    if (facility.Has<Dirty>() || facility.Has<Busy>() || !building || !buildings.IsUnlock(building->knTag)) continue;
    facility.Add<Busy>(HeadOf(zone));
    TakeHead(zone);
    return facility;
  }
  return {};
}

void SelectFacilityForHead(Entity zone, const ObjectRefs& facilities, const BuildingsService& buildings,
                           std::string_view error) {
  const Entity head = WaitingHeadOf<Selected>(zone);
  if (!head) return;
  if (const Entity facility = SendHeadToFacility(zone, facilities, buildings, error)) head.Add<Selected>(facility);
}

}  // namespace sandbar
