/*
 * Parks suspended coroutines in one list per engine and resumes them from two places: RunTurn,
 * which tests the waiting conditions once a turn, and ResumeThoseAwaiting, which a source calls
 * when it completes. A slot is emptied before its coroutine is resumed or destroyed, because
 * running it can add waiters and so move the list. RunTurn alone erases the empty slots. A
 * coroutine whose owner is gone is destroyed instead of resumed.
 */
#include "platform/async/async.h"

#include <algorithm>
#include <utility>

#include "platform/core/per_engine.h"
#include "platform/core/time.h"

namespace platform {
namespace {

struct TurnCounter {
  int64_t turns = 0;
};

// False for an emptied slot as well, so test for null before ResumeOrEnd, which would destroy the
// null handle.
bool HasOwner(Async::Coroutine coroutine) { return coroutine && coroutine.promise().owner; }

void ResumeOrEnd(Async::Coroutine coroutine) { HasOwner(coroutine) ? coroutine.resume() : coroutine.destroy(); }

}  // namespace

Async::State::~State() {
  if (error && !errorTaken) ReportUnhandled(error);
}

void Async::await_suspend(Coroutine coroutine) const { Continuations::Add({coroutine, nullptr, _state.get()}); }

void Async::await_resume() const {
  if (!_state || !_state->error) return;
  _state->errorTaken = true;
  std::rethrow_exception(_state->error);
}

CompletionSource::CompletionSource() { _async._state = std::make_shared<Async::State>(); }

void CompletionSource::Fail(std::exception_ptr error) const {
  // A waiter may replace or destroy this source.
  const auto state = _async._state;
  // The first Complete or Fail wins; a later one changes nothing.
  if (std::exchange(state->done, true)) return;
  state->error = std::move(error);
  Continuations::ResumeThoseAwaiting(*state);
}

void WaitUntil::await_suspend(Async::Coroutine coroutine) { Continuations::Add({coroutine, std::move(_condition)}); }

// RunTurn raises the counter before it tests: a wait begun at turn 5 is closed until the counter
// reads 6.
WaitUntil Yield() {
  return WaitUntil([from = PerEngine<TurnCounter>().turns] { return PerEngine<TurnCounter>().turns > from; });
}

WaitUntil WaitFrames(int frames) {
  return WaitUntil([end = Time::FrameCount() + frames] { return Time::FrameCount() >= end; });
}

WaitUntil WaitMilliseconds(int milliseconds) {
  return WaitUntil([end = Time::Now() + milliseconds / 1000.0] { return Time::Now() >= end; });
}

// The parts already run, so awaiting them in sequence takes no longer than the slowest. The error
// passed on is the first in list order, not in time.
Async WhenAll(Tracked&, std::vector<Async> parts) {
  for (const Async& part : parts) co_await part;
}

void Continuations::RunTurn() {
  ++PerEngine<TurnCounter>().turns;
  auto& waiters = PerEngine<Continuations>()._waiters;
  // Those that begin to wait in this turn lie beyond `count`.
  for (size_t i = 0, count = waiters.size(); i < count; ++i) {
    if (!waiters[i].coroutine) continue;
    // A lost owner ends the wait without a call to the condition, which may refer to that owner.
    bool over = !HasOwner(waiters[i].coroutine);
    try {
      over = over || (waiters[i].condition && waiters[i].condition());
    } catch (...) {
      // Treated as if the exception had left the coroutine's body: its awaiters get it. `over` is
      // still false, so the emptied slot is not resumed below.
      const Async::Coroutine failed = std::exchange(waiters[i].coroutine, nullptr);
      failed.promise().unhandled_exception();
      failed.destroy();
    }
    if (over) ResumeOrEnd(std::exchange(waiters[i].coroutine, nullptr));
  }
  std::erase_if(waiters, [](const Waiter& waiter) { return !waiter.coroutine; });
}

size_t Continuations::Count() {
  const auto& waiters = PerEngine<Continuations>()._waiters;
  return std::count_if(waiters.begin(), waiters.end(), [](const Waiter& waiter) { return HasOwner(waiter.coroutine); });
}

Continuations::~Continuations() {
  for (size_t i = 0; i < _waiters.size(); ++i) {
    if (const auto coroutine = std::exchange(_waiters[i].coroutine, nullptr)) coroutine.destroy();
  }
}

void Continuations::Add(Waiter waiter) { PerEngine<Continuations>()._waiters.push_back(std::move(waiter)); }

void Continuations::ResumeThoseAwaiting(const Async::State& state) {
  auto& waiters = PerEngine<Continuations>()._waiters;
  // The size is read afresh, as a resumed coroutine may add slots. `done` is already set, so
  // awaiting this state again adds none.
  for (size_t i = 0; i < waiters.size(); ++i) {
    if (waiters[i].coroutine && waiters[i].awaited == &state) ResumeOrEnd(std::exchange(waiters[i].coroutine, nullptr));
  }
}

}  // namespace platform
