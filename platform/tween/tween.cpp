/*
 * Runs tweens and sequences out of a table of reusable slots. Start fills a slot and returns a
 * handle of index and generation; RunTurn advances the tweens that are not steps, and a sequence
 * passes its time on to its current step. Ended tweens keep their slots until the end of the turn,
 * because their own functions may still be running. Time that a tween does not need is returned,
 * so that the next step can use it within the same turn.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "platform/core/time.h"

namespace platform {

struct TweenState {
  // A tween whose target is gone counts as ended even though nobody has set the flag.
  bool IsAlive() const { return !ended && target; }
  // Both return the seconds that are left over once it has ended.
  float Advance(float seconds);
  float AdvanceSteps(float seconds);
  void Kill(bool complete);
  void Call(const Tween::Function& function) const {
    if (function && target) Guarded(function);
  }

  Handle<Tracked> target;
  float duration = 0;  // seconds
  Vec4 to;
  Tweens::Getter get;
  Tweens::Blender blend;

  Ease ease = Ease::OutQuad;
  float delay = 0;  // seconds left
  bool unscaled = false;
  Tween::Function onStart, onUpdate, onComplete;

  Vec4 from;
  float elapsed = 0;
  bool started = false;
  bool ended = false;

  Tween sequence;  // that it is a step of
  bool isStep = false;
  TweenState* nextStep = nullptr;
  // Head of the list of steps still to run, linked by nextStep; null once all are done, and in a
  // plain tween.
  TweenState* currentStep = nullptr;  // of a sequence
};

namespace {

struct TweenTable {
  struct Slot {
    // Held by pointer, so a state stays where it is when a function starts a new tween and the
    // slots grow.
    std::unique_ptr<TweenState> state = std::make_unique<TweenState>();
    // Starts at 1, so a default Tween, with generation 0, matches no slot.
    uint32_t generation = 1;
  };

  TweenState& At(uint32_t index) { return *slots[index].state; }

  // Oldest first, and not those that the visitor starts.
  void ForEachAlive(auto&& visit) {
    for (size_t i = 0, count = used.size(); i < count; ++i) {
      if (TweenState& tween = At(used[i]); tween.IsAlive()) visit(tween);
    }
  }

  // Only between turns, since a tween may end inside one of its own functions.
  void RecycleEnded() {
    std::erase_if(used, [this](uint32_t index) {
      TweenState& tween = At(index);
      // An ended step stays as long as its sequence lives, since the sequence may still follow its
      // nextStep.
      if (tween.isStep ? static_cast<bool>(tween.sequence) : tween.IsAlive()) return false;
      tween = {};
      // Handles to the old tween stop matching before the slot is used again.
      ++slots[index].generation;
      free.push_back(index);
      return true;
    });
  }

  std::vector<Slot> slots;
  std::vector<uint32_t> used, free;
};

TweenTable& Table() { return PerEngine<TweenTable>(); }

}  // namespace

float TweenState::Advance(float seconds) {
  // With 0.1 s of delay left and a turn of 0.3 s, 0.1 is waited and 0.2 goes into the tween. With
  // 0.5 left, the whole turn is waited and 0.4 or less never reaches the values below.
  const float waited = std::clamp(delay, 0.0f, seconds);
  delay -= waited;
  seconds -= waited;
  if (delay > 0) return 0;

  const bool starting = !std::exchange(started, true);
  if (starting) Call(onStart);
  seconds = AdvanceSteps(seconds);
  if (!IsAlive()) return seconds;

  elapsed += seconds;
  // A sequence has no duration of its own, so it ends as soon as no step remains; an empty one
  // ends at its first turn.
  ended = !currentStep && elapsed >= duration;
  try {
    if (starting && get) from = get();
    if (blend) blend(from, to, Eased(ease, Progress(elapsed, duration)));
  } catch (...) {
    ReportUnhandled(std::current_exception());
    // A getter or blender that throws ends the tween, so it is not tried again next turn.
    ended = true;
  }
  // Noted before onUpdate, which may kill the tween; such a kill must not count as completion and
  // run onComplete.
  const bool completed = ended;
  Call(onUpdate);
  if (!completed) return 0;
  Call(onComplete);
  // A tween of 0.2 s that has reached 0.25 hands 0.05 on to the next step.
  return std::max(elapsed - duration, 0.0f);
}

// Lets one turn pass through several steps: 0.5 s over two steps of 0.2 leaves 0.3 after the first
// and 0.1 after the second. A step still alive has used up the time, hence the 0. A killed step is
// passed over and costs none.
float TweenState::AdvanceSteps(float seconds) {
  while (IsAlive() && currentStep) {
    TweenState& step = *currentStep;
    if (step.IsAlive()) seconds = step.Advance(seconds);
    if (step.IsAlive()) return 0;
    currentStep = step.nextStep;
  }
  return seconds;
}

void TweenState::Kill(bool complete) {
  // Taking an ordinary delay or duration from the greatest float leaves it unchanged by rounding,
  // so this one call gets through the delay and all the steps.
  if (complete) Advance(std::numeric_limits<float>::max());
  ended = true;
  for (TweenState* step = currentStep; step; step = step->nextStep) step->Kill(false);
}

TweenState* Tween::State() const {
  auto& slots = Table().slots;
  if (_index >= slots.size() || slots[_index].generation != _generation) return nullptr;
  TweenState* state = slots[_index].state.get();
  return state->IsAlive() ? state : nullptr;
}

template <class T>
Tween Tween::With(T TweenState::*setting, T value) const {
  // Settings on an ended or empty handle are dropped silently.
  if (TweenState* state = State()) state->*setting = std::move(value);
  return *this;
}

Tween Tween::SetEase(Ease ease) const { return With(&TweenState::ease, ease); }
Tween Tween::SetDelay(float seconds) const { return With(&TweenState::delay, seconds); }
Tween Tween::SetUnscaledTime(bool unscaled) const { return With(&TweenState::unscaled, unscaled); }
Tween Tween::OnStart(Function function) const { return With(&TweenState::onStart, std::move(function)); }
Tween Tween::OnUpdate(Function function) const { return With(&TweenState::onUpdate, std::move(function)); }
Tween Tween::OnComplete(Function function) const { return With(&TweenState::onComplete, std::move(function)); }

void Tween::Kill(bool complete) const {
  if (TweenState* state = State()) state->Kill(complete);
}

Sequence Sequence::Append(Tween step) const {
  TweenState *sequence = State(), *added = step.State();
  if (!sequence || !added) return *this;
  if (added->started || added->isStep || added == sequence) throw std::logic_error("A sequence takes only new tweens");
  added->isStep = true;
  added->sequence = *this;
  // Follows the links themselves up to the null one, so the first step of an empty sequence needs
  // no case of its own.
  TweenState** end = &sequence->currentStep;
  while (*end) end = &(*end)->nextStep;
  *end = added;
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // A tween with neither getter nor blender, which only lets time pass.
  return *this ? Append(Tweens::Start(*State()->target, seconds)) : *this;
}

Sequence Sequence::AppendCallback(Function function) const {
  // A step of no length: it completes in the turn that reaches it and hands on all the time it was
  // given.
  return *this ? Append(Tweens::Start(*State()->target, 0).OnComplete(std::move(function))) : *this;
}

Tween Tweens::Start(Tracked& target, float seconds, Vec4 end, Getter get, Blender blend) {
  TweenTable& table = Table();
  if (table.free.empty()) {
    table.free.push_back(table.slots.size());
    table.slots.emplace_back();
  }
  Tween tween;
  tween._index = table.used.emplace_back(table.free.back());
  tween._generation = table.slots[tween._index].generation;
  table.free.pop_back();

  TweenState& state = table.At(tween._index);
  state.target = target;
  // Negative and NaN durations fail the comparison and become 0.
  state.duration = seconds > 0 ? seconds : 0;
  state.to = end;
  state.get = std::move(get);
  state.blend = std::move(blend);
  return tween;
}

Sequence Tweens::NewSequence(Tracked& target) { return Sequence(Start(target, 0)); }

void Tweens::Kill(Tracked& target, bool complete) {
  const Handle<Tracked> wanted = target;
  // Sequences go first, so that their steps complete in order.
  Table().ForEachAlive([&](TweenState& tween) {
    if (tween.target == wanted && !tween.isStep) tween.Kill(complete);
  });
  Table().ForEachAlive([&](TweenState& tween) {
    // What remains are this target's steps within sequences of other targets. Only the step is
    // killed, and the sequence goes on without it.
    if (tween.target == wanted && tween.sequence && tween.sequence.State()->target != wanted) tween.Kill(complete);
  });
}

bool Tweens::IsTweening(Tracked& target) {
  bool found = false;
  Table().ForEachAlive([&](TweenState& tween) { found |= tween.target.Get() == &target; });
  return found;
}

size_t Tweens::Count() {
  size_t count = 0;
  Table().ForEachAlive([&](TweenState&) { ++count; });
  return count;
}

void Tweens::RunTurn() {
  Table().ForEachAlive([](TweenState& tween) {
    // Steps are left out because their sequence advances them; its clock counts, not their own
    // unscaled setting.
    if (!tween.isStep) tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
  });
  Table().RecycleEnded();
}

}  // namespace platform
