// The leaves of behaviour graphs. A kind of task lists its parameters with FIELDS, and is made known to content with
// ActionTypes::Add or ConditionTypes::Add.
#pragma once

#include <optional>
#include <string>

#include "platform/content/type_table.h"
#include "platform/core/handle.h"
#include "platform/graph/graph_parameter.h"

namespace platform {

class SceneObject;

enum class TaskStatus { Resting, Running, Success, Failure };

// What a graph editor shows of a task.
struct TaskLabel {
  std::string name{};
  std::string category{};
  std::string info{};  // one line of rich text
};

class GraphTask : public Tracked {
 public:
  // The object whose graph this task is in, once that has started.
  SceneObject& Object() const;
  virtual TaskLabel Label() const { return {}; }

 protected:
  // Once, when the graph first starts.
  virtual void OnInit() {}

 private:
  friend class GraphOwner;

  SceneObject* _object = nullptr;
};

// Does something, and then calls EndAction, at once or later. An exception that leaves it is logged as a failure.
class ActionTask : public GraphTask {
 public:
  // Starts the action if it is resting. Once this has reported the end, it is resting again.
  TaskStatus Run();
  void Interrupt() { _status = TaskStatus::Resting; }

 protected:
  virtual void OnExecute() = 0;
  // Does nothing when the graph has moved on meanwhile.
  void EndAction(bool success = true);

 private:
  TaskStatus _status = TaskStatus::Resting;
};

// Answers when the graph asks, or hands it an answer as something happens. An exception is logged, and counts as false.
class ConditionTask : public GraphTask {
 public:
  // Uses up the yielded result if there is one, and otherwise asks the task.
  bool Check();
  bool HasYield() const { return _yielded.has_value(); }
  void DropYield() { _yielded.reset(); }
  // Drops a result that was yielded before the previous frame.
  void DropOldYield();

 protected:
  virtual bool OnCheck() = 0;
  // The answer to the next check. It is dropped when the graph is not watching this condition.
  void YieldReturn(bool result);

 private:
  std::optional<bool> _yielded;
  int64_t _yieldFrame = 0;
};

using ActionTypes = TypeTable<ActionTask>;
using ConditionTypes = TypeTable<ConditionTask>;

}  // namespace platform
