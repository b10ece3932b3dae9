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

// Takes the head off the queue for the first of the facilities that is bought, free and clean, which is then Busy.
// False when there is none. `error` is for a facility without an entity.
Entity SendHeadToFacility(Entity zone, const ObjectRefs& facilities, const BuildingsService& buildings,
                          std::string_view error);

// The same for a waiting head, which then has the facility Selected.
void SelectFacilityForHead(Entity zone, const ObjectRefs& facilities, const BuildingsService& buildings,
                           std::string_view error);

}  // namespace sandbar
