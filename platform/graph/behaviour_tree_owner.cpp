/*
 * Reads a tree of nodes and runs it by recursion from the root. Each sequence or selector
 * remembers the child it is at, so a running action is resumed without running its earlier
 * siblings again.
 */
#include "platform/graph/behaviour_tree_owner.h"

namespace platform {

void BehaviourTreeOwner::Node::AfterRead(const Reader& reader) const {
  // An empty list counts as absent, so a sequence or selector has at least one child.
  const int kinds = (action != nullptr) + (condition != nullptr) + !sequence.empty() + !selector.empty();
  if (kinds != 1) reader.Fail("a node is one action, condition, sequence or selector");
}

void BehaviourTreeOwner::Node::Rewind() {
  current = 0;
  for (Node& child : Children()) child.Rewind();
}

void BehaviourTreeOwner::Read(const Reader& reader) {
  ReadGraph(reader, *this);
  root.AfterRead(reader.Field("root"));  // it may not be left out
  ListTasks(root);
}

void BehaviourTreeOwner::ListTasks(Node& node) {
  if (node.action) List(*node.action);
  if (node.condition) List(*node.condition);
  for (Node& child : node.Children()) ListTasks(child);
}

void BehaviourTreeOwner::Advance() {
  const TaskStatus status = Run(root);
  // If a task has restarted the graph, the old result must not stop the new run.
  if (status != TaskStatus::Running && !repeat && IsTurnGoingOn()) StopBehaviour(status == TaskStatus::Success);
}

TaskStatus BehaviourTreeOwner::Run(Node& node) {
  if (node.action) return node.action->Run();
  if (node.condition) {
    node.condition->DropOldYield();
    return node.condition->Check() ? TaskStatus::Success : TaskStatus::Failure;
  }
  const TaskStatus goOn = node.selector.empty() ? TaskStatus::Success : TaskStatus::Failure;
  TaskStatus status = goOn;
  for (; status == goOn && node.current < node.Children().size(); ++node.current) {
    status = Run(node.Children()[node.current]);
    // Returns before ++current, so a running child is resumed next time, and a restart keeps the 0
    // that Rewind has set.
    if (status == TaskStatus::Running || !IsTurnGoingOn()) return TaskStatus::Running;
  }
  node.current = 0;
  return status;
}

}  // namespace platform
