#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"

namespace platform {

// A method or a lambda that belongs to a receiver, and does nothing once the receiver is gone. Two callbacks are
// equal when they have the same receiver and method; a receiver's lambdas all count as one method.
template <class... Args>
class Callback {
 public:
  template <class Receiver, class Function>
  Callback(Receiver* receiver, Function function) : _receiver(static_cast<Tracked*>(receiver)) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      static_assert(sizeof function == sizeof _method);
      std::memcpy(_method.data(), &function, sizeof function);
      _call = [receiver, function](Args... args) { (receiver->*function)(args...); };
    } else {
      _call = std::move(function);
    }
  }

  bool IsAlive() const { return static_cast<bool>(_receiver); }
  Handle<Tracked> Receiver() const { return _receiver; }
  bool operator==(const Callback& other) const { return _receiver == other._receiver && _method == other._method; }
  void operator()(Args... args) const {
    if (_receiver) _call(args...);
  }

 private:
  Handle<Tracked> _receiver;
  std::array<uintptr_t, 2> _method{};
  std::function<void(Args...)> _call;
};

// A multicast event. Listeners run in the order in which they were added, and end with their receivers. Adding or
// removing one while the signal is being raised takes effect from the next raise.
template <class... Args>
class Signal {
 public:
  using Listener = Callback<Args...>;

  void Add(Listener listener) {
    auto listeners = Living();
    listeners.push_back(std::move(listener));
    _listeners = std::make_shared<const Listeners>(std::move(listeners));
  }
  void Add(auto* receiver, auto function) { Add(Listener(receiver, std::move(function))); }

  // Removes the last equal listener, if there is one.
  void Remove(const Listener& listener) {
    auto listeners = Living();
    const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    _listeners = std::make_shared<const Listeners>(std::move(listeners));
  }
  void Remove(auto* receiver, auto method) { Remove(Listener(receiver, method)); }

  size_t Count() const { return _listeners ? std::count_if(_listeners->begin(), _listeners->end(), IsAlive) : 0; }

  void operator()(Args... args) const {
    if (const auto snapshot = _listeners) {
      for (const Listener& listener : *snapshot) listener(args...);
    }
  }

 private:
  using Listeners = std::vector<Listener>;

  static bool IsAlive(const Listener& listener) { return listener.IsAlive(); }

  Listeners Living() const {
    Listeners living;
    if (_listeners) std::copy_if(_listeners->begin(), _listeners->end(), std::back_inserter(living), IsAlive);
    return living;
  }

  std::shared_ptr<const Listeners> _listeners;
};

}  // namespace platform
