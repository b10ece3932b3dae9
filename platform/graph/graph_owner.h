#pragma once

#include <vector>

#include "platform/graph/graph_task.h"
#include "platform/scene/component.h"

namespace platform {

// Holds a behaviour graph and runs it, once a frame, from when it is started. It pauses while it is disabled. Beside
// the graph, content may give it "variables": {<name>: <first value>, ...}.
class GraphOwner : public Component {
 public:
  // The first start initialises the tasks. Actions begin at the next turn of the graphs. Does nothing while it runs.
  void StartBehaviour();
  void StopBehaviour(bool success = true);
  void RestartBehaviour();

  // Resting until it is first started; Success or Failure once it has stopped.
  TaskStatus Status() const { return _status; }
  bool IsRunning() const { return _status == TaskStatus::Running; }
  GraphVariables& Variables() { return _variables; }

  static void RunTurn();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  template <class Graph>
  void ReadGraph(const Reader& reader, Graph& graph) {
    const GraphVariables::Binding binding(_variables, reader.Find("variables"));
    ReadFields(reader.Without("variables"), graph);
  }

  // Each task of the graph is listed once, when it has been read.
  void List(ActionTask& action) { _tasks.push_back(_actions.emplace_back(&action)); }
  void List(ConditionTask& condition) { _tasks.push_back(_conditions.emplace_back(&condition)); }

  // False once a task has stopped or restarted the graph in this turn.
  bool IsTurnGoingOn() const { return _turnGoingOn; }

  virtual void Rewind() = 0;
  virtual void Advance() = 0;

 private:
  void DropYields();

  GraphVariables _variables;
  std::vector<GraphTask*> _tasks;
  std::vector<ActionTask*> _actions;
  std::vector<ConditionTask*> _conditions;
  TaskStatus _status = TaskStatus::Resting;
  bool _turnGoingOn = false;
};

}  // namespace platform
