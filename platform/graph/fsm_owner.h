#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graph/graph_owner.h"

namespace platform {

// A state machine, which starts in its first state:
//
//   {"type": "FSMOwner",
//    "states": [{"name": "Load", "actions": [<action>, ...], "transitions": [{"to": "Play"}]},
//               {"name": "Play", "transitions": [{"to": "Load", "condition": <condition>}]}],
//    "anyState": [{"to": "Load", "condition": <condition>}]}
//
// A state runs its actions in order, and has finished after the last or at the first that fails. Each frame takes at
// most one transition, the first that is due, those of "anyState" first: one with a condition whenever that holds, and
// one without when the state has finished. From "anyState", only a yielded result enters the current state anew.
class FSMOwner final : public GraphOwner {
 public:
  // Empty while it is not running.
  std::string_view CurrentStateName() const;

  void Read(const Reader& reader);
  FIELDS(states, anyState)

 private:
  struct Transition {
    std::string to;
    std::unique_ptr<ConditionTask> condition;
    FIELDS(to, condition)
    size_t target = 0;
  };

  struct State {
    std::string name;
    std::vector<std::unique_ptr<ActionTask>> actions;
    std::vector<Transition> transitions;
    FIELDS(name, actions, transitions)
  };

  void Rewind() override { Enter(0); }
  void Advance() override;

  size_t FindState(const std::string& name) const;
  void Link(std::vector<Transition>& transitions, const Reader& reader);
  void Enter(size_t state);
  void RunActions();
  const Transition* DueTransition();

  std::vector<State> states;
  std::vector<Transition> anyState;
  size_t _state = 0;
  size_t _action = 0;
};

}  // namespace platform
