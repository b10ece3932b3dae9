#pragma once

#include "game/features/activities/activity_action.h"
#include "game/features/system_basics.h"
#include "game/services/activities_service.h"
#include "game/services/buildings_service.h"
#include "game/services/task_service.h"

namespace sandbar {

// Base of the steps. Unless a step says otherwise, it does nothing and is done at once.
class BuyerAction : public IActivityAction {
 public:
  void Init(SystemGroup& systems, IKNContainer& container) final;
  void Start(PackedEntity) override {}
  bool CheckCompletion(PackedEntity) override { return true; }
  void End(PackedEntity) override {}

 protected:
  // When the buyer is gone, the first is false and the second throws.
  Entity FindBuyer(PackedEntity character) const { return _world->Unpack(character); }
  Entity GetBuyer(PackedEntity character, std::string_view error = "Could not unpack character entity") const;

  template <class Service>
  Service& Resolve() const {
    return NotNull(_container->Resolve<Service>());
  }

 private:
  Handle<World> _world;
  Handle<IKNContainer> _container;
};

// A step that is done when the buyer has arrived, or is near enough.
class WalkAction : public BuyerAction {
 public:
  bool CheckCompletion(PackedEntity character) override;

  float checkDistance = 0.3f;
  FIELDS(checkDistance)
};

// Whether the activity's buildings are all bought, and its task has been reached.
bool IsAvailable(const ActivityData* activity, const BuildingsService& buildings, const TaskService& tasks);

}  // namespace sandbar
