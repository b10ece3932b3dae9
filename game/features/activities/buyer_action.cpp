/*
 * Supplies what the steps share: access to the world and container, lookup of the buyer, and the
 * test for arrival. Init must run before any lookup, since FindBuyer reads the world that it
 * stores.
 */
#include "game/features/activities/buyer_action.h"

#include <algorithm>

#include "game/features/buyer/components.h"

namespace sandbar {

void BuyerAction::Init(SystemGroup& systems, IKNContainer& container) {
  _world = systems.GetWorld();
  _container = container;
}

Entity BuyerAction::GetBuyer(PackedEntity character, std::string_view error) const {
  const Entity buyer = FindBuyer(character);
  if (!buyer) ThrowBrokenLink(error, character);
  return buyer;
}

bool WalkAction::CheckCompletion(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  const MoveTarget* target = buyer.Find<MoveTarget>();
  // A missing target counts as arrival, so a step that set none is done at once.
  return !target || glm::distance(PositionOf(buyer), target->position) <= checkDistance;
}

// An activity that lists no buildings passes the first test, and only its task then decides.
bool IsAvailable(const ActivityData* activity, const BuildingsService& buildings, const TaskService& tasks) {
  return std::ranges::all_of(NotNull(activity).checkBuildings, [&](KNTag key) { return buildings.IsUnlock(key); }) &&
         tasks.HasReached(activity->unlockAfterTask);
}

}  // namespace sandbar
