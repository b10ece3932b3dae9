#pragma once

#include "game/features/activities/activity_action.h"
#include "game/features/system_basics.h"
#include "game/services/activities_service.h"
#include "game/services/buildings_service.h"
#include "game/services/task_service.h"

namespace sandbar {

// Base of the steps: it unpacks the buyer for them. Unless a step says otherwise, it does nothing and is done at once.
class BuyerAction : public IActivityAction {
 public:
  void Init(SystemGroup& systems, IKNContainer& container) final;
  void Start(PackedEntity characterPackedEntity) final;
  bool CheckCompletion(PackedEntity characterPackedEntity) final;
  void End(PackedEntity characterPackedEntity) final;

 protected:
  virtual void OnStart(Entity /*buyer*/) {}
  virtual bool IsDone(Entity /*buyer*/) { return true; }
  virtual void OnEnd(Entity /*buyer*/) {}
  // Whether a buyer that is gone is passed over, where it would otherwise be an error.
  virtual bool ToleratesDeadBuyer() const { return false; }

  template <class Service>
  Service& Resolve() const {
    return NotNull(_container->Resolve<Service>());
  }

 private:
  Entity Unpack(PackedEntity buyer) const;

  Handle<World> _world;
  Handle<IKNContainer> _container;
};

// A step that is done when the buyer has arrived, or is near enough.
class WalkAction : public BuyerAction {
 public:
  float checkDistance = 0.3f;
  FIELDS(checkDistance)

 protected:
  bool IsDone(Entity buyer) override;
};

// Whether the activity's buildings are all bought, and its task has been reached.
bool IsAvailable(const ActivityData* activity, const BuildingsService& buildings, const TaskService& tasks);

}  // namespace sandbar
