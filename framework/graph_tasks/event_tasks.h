#pragma once

#include "framework/events/kn_events_service.h"
#include "framework/graph_tasks/kn_tasks.h"

namespace keelson {

// Broadcasts without a payload.
class BroadcastEventActionTask final : public KNServiceTask<ActionTask, IKNEventsService> {
 public:
  TaskLabel Label() const override;
  FIELDS(Event)

 private:
  void OnExecute() override;

  GraphParameter<KNEvent> Event;
};

// Yields at each broadcast of the event that it had when its graph first started, which must have no payload.
class EventReceivedConditionTask final : public KNServiceTask<ConditionTask, IKNEventsService> {
 public:
  TaskLabel Label() const override;
  FIELDS(Event)

 private:
  void Init(IKNContainer& container) override;
  bool OnCheck() override { return false; }

  GraphParameter<KNEvent> Event;
};

}  // namespace keelson
