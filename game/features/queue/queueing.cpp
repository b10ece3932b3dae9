/*
 * Finds and removes the buyer at the front of a queue, and pairs it with the first facility the
 * rule accepts. SelectFacilityForHead filters for a waiting head, SendHeadToFacility marks the
 * facility Busy with it, and TakeHead then shortens the line.
 */
#include "game/features/queue/queueing.h"

#include "game/features/common/components.h"
#include "game/features/pay_zone/components.h"

namespace sandbar {

Entity HeadOf(Entity zone, std::string_view error) {
  const auto& queue = zone.Get<QueueZone>().Queue;
  return queue.empty() ? Entity() : Linked(zone, queue.front(), error);
}

void TakeHead(Entity zone) {
  // Needs a non-empty queue. InQueue goes first, because HeadOf finds the buyer through the entry
  // erased below.
  HeadOf(zone).Remove<InQueue>();
  auto& queue = zone.Get<QueueZone>().Queue;
  queue.erase(queue.begin());
}

Entity SendHeadToFacility(Entity zone, const ObjectRefs& facilities, const BuildingsService& buildings,
                          const FacilityRule& rule) {
  for (const ObjectRef object : facilities) {
    const Entity facility = Linked(zone, object, rule.error);
    const Building* building = facility.Find<Building>();
    // Without Building the service is asked about a missing tag, and raises its error.
    const auto isBought = [&] { return buildings.IsUnlock(building ? building->knTag : KNTag()); };
    const bool isFree = !(rule.isCleaned && facility.Has<Dirty>()) && !facility.Has<Busy>();
    if (rule.buildingFirst ? !(building && isBought() && isFree) : !(isFree && isBought())) continue;
    // Must precede TakeHead, after which HeadOf would return the next buyer.
    facility.Add<Busy>(HeadOf(zone));
    TakeHead(zone);
    return facility;
  }
  return {};
}

void SelectFacilityForHead(Entity zone, const ObjectRefs& facilities, const BuildingsService& buildings,
                           const FacilityRule& rule) {
  const Entity head = WaitingHeadOf<Selected>(zone);
  if (!head) return;
  // `head` was fetched before the queue moved up, so Selected lands on the buyer just taken.
  if (const Entity facility = SendHeadToFacility(zone, facilities, buildings, rule)) head.Add<Selected>(facility);
}

}  // namespace sandbar
