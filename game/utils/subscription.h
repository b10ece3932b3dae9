#pragma once

#include <functional>
#include <utility>

#include "framework/events/kn_events_service.h"
#include "game/sandbar.h"

namespace sandbar {

// Remembers what one listener was added to, so that it can be taken off without naming it again.
class Subscription {
 public:
  void Begin(IKNEventsService& events, KNEvent event, auto* receiver, auto method) {
    End();
    events.AddListener(event, receiver, method);
    _remove = [=, &events] { events.RemoveListener(event, receiver, method); };
  }

  template <class... Payload>
  void Begin(Signal<Payload...>& signal, auto* receiver, auto method) {
    End();
    signal.Add(receiver, method);
    _remove = [=, &signal] { signal.Remove(receiver, method); };
  }

  void End() {
    if (const auto remove = std::exchange(_remove, nullptr)) remove();
  }

 private:
  std::function<void()> _remove;
};

}  // namespace sandbar
