#include "game/features/activities/buyer_action.h"

#include <algorithm>

#include "game/features/buyer/components.h"

namespace sandbar {

void BuyerAction::Init(SystemGroup& systems, IKNContainer& container) {
  _world = systems.GetWorld();
  _container = container;
}

void BuyerAction::Start(PackedEntity characterPackedEntity) {
  if (const Entity buyer = Unpack(characterPackedEntity)) OnStart(buyer);
}

bool BuyerAction::CheckCompletion(PackedEntity characterPackedEntity) {
  const Entity buyer = Unpack(characterPackedEntity);
  return buyer && IsDone(buyer);
}

void BuyerAction::End(PackedEntity characterPackedEntity) {
  if (const Entity buyer = Unpack(characterPackedEntity)) OnEnd(buyer);
}

Entity BuyerAction::Unpack(PackedEntity buyer) const {
  const Entity entity = _world->Unpack(buyer);
  if (!entity && !ToleratesDeadBuyer()) ThrowBrokenLink("Could not unpack character entity", buyer);
  return entity;
}

bool WalkAction::IsDone(Entity buyer) {
  const MoveTarget* target = buyer.Find<MoveTarget>();
  return !target || glm::distance(PositionOf(buyer), target->position) <= checkDistance;
}

bool IsAvailable(const ActivityData* activity, const BuildingsService& buildings, const TaskService& tasks) {
  return std::ranges::all_of(NotNull(activity).checkBuildings, [&](KNTag key) { return buildings.IsUnlock(key); }) &&
         tasks.HasReached(activity->unlockAfterTask);
}

}  // namespace sandbar
