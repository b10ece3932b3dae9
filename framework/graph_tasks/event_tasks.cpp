/*
 * Broadcasts an event from a graph and wakes a condition when one arrives, both through the events
 * service that KNServiceTask::Init resolves.
 */
#include "framework/graph_tasks/event_tasks.h"

#include "framework/graph_tasks/task_label.h"

namespace keelson {
namespace {

constexpr char kCategory[] = "Keelson/Events";

}  // namespace

TaskLabel BroadcastEventActionTask::Label() const {
  return LabelAbout(Event.Value(), "Broadcast Event", kCategory,
                    "<color=green>Broadcast</color> <color=yellow>{0}</color> Event");
}

void BroadcastEventActionTask::OnExecute() {
  Service().Broadcast(Event.Value());
  EndAction();
}

TaskLabel EventReceivedConditionTask::Label() const {
  return LabelAbout(Event.Value(), "Event Received", kCategory,
                    "<color=green>Received </color><color=yellow>{0}</color> Event");
}

void EventReceivedConditionTask::Init(IKNContainer& container) {
  // Must come first, since it sets the pointer behind Service(). The empty signature below makes
  // AddListener throw if the event already has listeners that take a payload.
  KNServiceTask::Init(container);
  Service().AddListener(Event.Value(), KNCallback<>(this, [this](KNEvent) { YieldReturn(true); }));
}

}  // namespace keelson
