// Continuations on the main loop. A function that returns Async is a coroutine: it runs at once up to its first wait,
// and belongs to its `this` (or, for a free function, its first argument), with which it ends. It must take its other
// arguments by value. An exception that leaves it goes to whoever awaits it, or else to the log.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"

namespace platform {

// Something that finishes later, and can be awaited any number of times. An empty one is already done.
class Async {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  bool IsDone() const { return !_state || _state->done; }

  bool await_ready() const { return IsDone(); }
  void await_suspend(Coroutine coroutine) const;
  void await_resume() const;

 private:
  friend class CompletionSource;
  friend class Continuations;

  struct State {
    ~State();
    bool done = false;
    bool errorTaken = false;
    std::exception_ptr error;
  };

  std::shared_ptr<State> _state;
};

// The completing end of an Async. Whoever awaits it resumes inside the first Complete or Fail.
class CompletionSource {
 public:
  CompletionSource();

  Async Awaitable() const { return _async; }
  void Complete() const { Fail(nullptr); }
  void Fail(std::exception_ptr error) const;

 private:
  Async _async;
};

struct Async::promise_type {
  template <class Owner, class... Arguments>
  explicit promise_type(Owner& owner, Arguments&...) : owner(const_cast<std::remove_cvref_t<Owner>*>(&owner)) {}

  Async get_return_object() const { return source.Awaitable(); }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  std::suspend_never final_suspend() const noexcept { return {}; }
  void return_void() const { source.Complete(); }
  void unhandled_exception() const { source.Fail(std::current_exception()); }

  Handle<Tracked> owner;
  CompletionSource source;
};

// Waits until the condition holds. It is tested at once, and then at each turn of the continuations.
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}

  bool await_ready() const { return _condition(); }
  void await_suspend(Async::Coroutine coroutine);
  void await_resume() const {}

 private:
  std::function<bool()> _condition;
};

// Waits for the next turn of the continuations, which may still come in this frame.
WaitUntil Yield();
WaitUntil WaitFrames(int frames);
inline WaitUntil NextFrame() { return WaitFrames(1); }
WaitUntil WaitMilliseconds(int milliseconds);  // of scaled time

// Done when all are; the first error among them is passed on.
Async WhenAll(Tracked& owner, std::vector<Async> parts);

class Continuations {
 public:
  // Resumes those whose wait is over, in the order in which they began to wait.
  static void RunTurn();
  static size_t Count();

  ~Continuations();

 private:
  friend class Async;
  friend class CompletionSource;
  friend class WaitUntil;

  struct Waiter {
    Async::Coroutine coroutine;
    std::function<bool()> condition;
    const Async::State* awaited = nullptr;
  };

  static void Add(Waiter waiter);
  static void ResumeThoseAwaiting(const Async::State& state);

  std::vector<Waiter> _waiters;
};

}  // namespace platform
