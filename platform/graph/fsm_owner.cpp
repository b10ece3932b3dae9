/*
 * Runs a state machine whose transitions are resolved from names to indices when it is read. A
 * turn runs the current state's actions as far as they go, then looks for a due transition and, if
 * there is one, enters its target and runs that state's actions in the same turn. The pair _state
 * and _action holds the whole position, and Enter is the one place that changes the state.
 */
#include "platform/graph/fsm_owner.h"

#include <algorithm>

namespace platform {

std::string_view FSMOwner::CurrentStateName() const {
  return IsRunning() ? states.at(_state).name : std::string_view();
}

void FSMOwner::Read(const Reader& reader) {
  ReadGraph(reader, *this);
  reader.Require(!states.empty(), "states", "there must be a state to start in");
  for (size_t i = 0; i < states.size(); ++i) {
    State& state = states[i];
    const Reader record = reader.Field("states").At(i);
    // FindState returns the first match, so a second "Play" at index 2 finds an earlier index and
    // fails.
    record.Require(FindState(state.name) == i, "name", "another state has this name");
    for (const auto& action : state.actions) List(*action);
    if (!state.transitions.empty()) Link(state.transitions, record.Field("transitions"));
  }
  for (const Transition& transition : anyState) {
    reader.Require(transition.condition != nullptr, "anyState", "each of these transitions needs a condition");
  }
  if (!anyState.empty()) Link(anyState, reader.Field("anyState"));
}

size_t FSMOwner::FindState(const std::string& name) const {
  return std::ranges::find(states, name, &State::name) - states.begin();
}

void FSMOwner::Link(std::vector<Transition>& transitions, const Reader& reader) {
  for (size_t i = 0; i < transitions.size(); ++i) {
    Transition& transition = transitions[i];
    transition.target = FindState(transition.to);
    // FindState gives states.size() for an unknown name.
    reader.At(i).Require(transition.target < states.size(), "to", "there is no state called \"" + transition.to + "\"");
    if (transition.condition) List(*transition.condition);
  }
}

void FSMOwner::Advance() {
  RunActions();
  // An action may have stopped or restarted the graph, and then no transition may follow.
  if (!IsTurnGoingOn()) return;
  if (const Transition* transition = DueTransition()) {
    Enter(transition->target);
    RunActions();
  }
}

void FSMOwner::Enter(size_t state) {
  // Interrupted actions rest again, so they execute afresh when the state is next entered, and a
  // late EndAction is ignored.
  for (const auto& action : states.at(_state).actions) action->Interrupt();
  _state = state;
  _action = 0;
  // Results yielded while the state was not current are out of date. Those of anyState stay, since
  // it is watched in every state.
  for (const Transition& transition : states[_state].transitions) {
    if (transition.condition) transition.condition->DropYield();
  }
}

void FSMOwner::RunActions() {
  const auto& actions = states.at(_state).actions;
  while (_action < actions.size()) {
    const TaskStatus status = actions[_action]->Run();
    if (status == TaskStatus::Running || !IsTurnGoingOn()) return;
    // A failure skips the rest: if the second of three actions fails, _action goes from 1 to 3,
    // which counts as finished.
    _action = status == TaskStatus::Success ? _action + 1 : actions.size();
  }
}

const FSMOwner::Transition* FSMOwner::DueTransition() {
  for (const Transition& transition : anyState) {
    // Without this, a condition that keeps holding would enter its own target again every frame.
    const bool mayEnter = transition.target != _state || transition.condition->HasYield();
    if (mayEnter && transition.condition->Check()) return &transition;
  }
  const State& state = states[_state];
  for (const Transition& transition : state.transitions) {
    if (transition.condition ? transition.condition->Check() : _action == state.actions.size()) return &transition;
  }
  return nullptr;
}

}  // namespace platform
