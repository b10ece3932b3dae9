#pragma once

#include <memory>
#include <vector>

#include "platform/graph/graph_owner.h"

namespace platform {

// A behaviour tree: {"type": "BehaviourTreeOwner", "repeat": true, "root": <node>}, where a node is one of
//
//   {"action": <action>}
//   {"condition": <condition>}     succeeds when it holds, and fails otherwise
//   {"sequence": [<node>, ...]}    runs its children in order until one fails
//   {"selector": [<node>, ...]}    runs its children in order until one succeeds
//
// When the root has ended, the tree begins again in the next frame, or else stops with the root's result.
class BehaviourTreeOwner final : public GraphOwner {
 public:
  void Read(const Reader& reader);
  FIELDS(root, repeat)

 private:
  struct Node {
    std::unique_ptr<ActionTask> action;
    std::unique_ptr<ConditionTask> condition;
    std::vector<Node> sequence, selector;
    FIELDS(action, condition, sequence, selector)
    void AfterRead(const Reader& reader) const;

    std::vector<Node>& Children() { return selector.empty() ? sequence : selector; }
    void Rewind();
    size_t current = 0;  // the child that is running
  };

  void Rewind() override { root.Rewind(); }
  void Advance() override;

  void ListTasks(Node& node);
  TaskStatus Run(Node& node);

  Node root;
  bool repeat = true;
};

}  // namespace platform
