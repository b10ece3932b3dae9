/*
 * Turns tasks into something a graph can poll: an action reports its end once, and a condition
 * answers from a yielded result or a fresh check.
 */
#include "platform/graph/graph_task.h"

#include <utility>

#include "platform/core/time.h"
#include "platform/scene/scene_object.h"

namespace platform {

SceneObject& GraphTask::Object() const { return NotNull(_object); }

TaskStatus ActionTask::Run() {
  if (_status == TaskStatus::Resting) {
    _status = TaskStatus::Running;
    try {
      OnExecute();
    } catch (...) {
      ReportUnhandled(std::current_exception());
      EndAction(false);
    }
  }
  // Handing out the result also resets the action, so the next Run executes it again.
  return _status == TaskStatus::Running ? _status : std::exchange(_status, TaskStatus::Resting);
}

void ActionTask::EndAction(bool success) {
  if (_status == TaskStatus::Running) _status = success ? TaskStatus::Success : TaskStatus::Failure;
}

bool ConditionTask::Check() {
  if (_yielded) return *std::exchange(_yielded, std::nullopt);
  bool holds = false;
  Guarded([&] { holds = OnCheck(); });
  return holds;
}

void ConditionTask::DropOldYield() {
  // A result yielded in frame 10 survives frame 11 and is dropped in frame 12.
  if (_yieldFrame < Time::FrameCount() - 1) DropYield();
}

void ConditionTask::YieldReturn(bool result) {
  _yielded = result;
  _yieldFrame = Time::FrameCount();
}

}  // namespace platform
