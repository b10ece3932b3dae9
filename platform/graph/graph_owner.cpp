/*
 * Starts, stops and advances graphs, leaving the walk through the graph to Rewind and Advance.
 * Stopping clears _turnGoingOn, which tells an Advance further up the call stack to leave the
 * graph alone.
 */
#include "platform/graph/graph_owner.h"

#include <utility>

#include "platform/core/roster.h"

namespace platform {

void GraphOwner::StartBehaviour() {
  const TaskStatus before = std::exchange(_status, TaskStatus::Running);
  if (before == TaskStatus::Running) return;
  // Only a graph that was never started is Resting, so a restart does not initialise the tasks
  // again.
  if (before == TaskStatus::Resting) {
    for (GraphTask* task : _tasks) {
      task->_object = &Object();
      Guarded([task] { task->OnInit(); });
    }
  }
  DropYields();
  Rewind();
}

void GraphOwner::StopBehaviour(bool success) {
  if (!IsRunning()) return;
  _status = success ? TaskStatus::Success : TaskStatus::Failure;
  _turnGoingOn = false;
  for (ActionTask* action : _actions) action->Interrupt();
}

void GraphOwner::RestartBehaviour() {
  StopBehaviour();
  StartBehaviour();
}

void GraphOwner::RunTurn() {
  Roster<GraphOwner>::ForEach([](GraphOwner& owner) {
    owner._turnGoingOn = owner.IsRunning();
    if (owner._turnGoingOn) owner.Advance();
  });
}

void GraphOwner::OnEnable() {
  // Results yielded while it was disabled are dropped, but the graph keeps its place.
  DropYields();
  Roster<GraphOwner>::Join(this);
}

void GraphOwner::OnDisable() { Roster<GraphOwner>::Leave(this); }

void GraphOwner::DropYields() {
  for (ConditionTask* condition : _conditions) condition->DropYield();
}

}  // namespace platform
