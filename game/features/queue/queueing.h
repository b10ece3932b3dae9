// How counters and facilities take buyers from a queue.
#pragma once

#include "game/features/queue/components.h"
#include "game/features/system_basics.h"
#include "game/services/buildings_service.h"

namespace sandbar {

// False when the queue is empty.
Entity HeadOf(Entity zone, std::string_view error = "Could not unpack {0}");
void TakeHead(Entity zone);

// The head, if it is ready to be given a facility and does not have its `Assignment` yet.
template <class Assignment>
Entity WaitingHeadOf(Entity zone) {
  const Entity head = HeadOf(zone, "Can't unpack character from queue");
  return head && head.Has<InQueue>() && head.Has<CanGoFromQueue>() && !head.Has<Assignment>() ? head : Entity();
}

// What a kind of facility asks besides being bought and not Busy.
struct FacilityRule {
  std::string_view error;      // for a facility without an entity
  bool isCleaned = false;      // it is left Dirty, and not given again until it has been cleaned
  bool buildingFirst = false;  // its building is asked before its state, and one without Building is passed over
};

// Takes the head off the queue for the first of the facilities that the rule lets it have, which is then Busy. False
// when there is none. Unless the rule asks the building first, one without Building gets the service's error.
Entity SendHeadToFacility(Entity zone, const ObjectRefs& facilities, const BuildingsService& buildings,
                          const FacilityRule& rule);

// The same for a waiting head, which then has the facility Selected.
void SelectFacilityForHead(Entity zone, const ObjectRefs& facilities, const BuildingsService& buildings,
                           const FacilityRule& rule);

}  // namespace sandbar
