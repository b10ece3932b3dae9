#pragma once

#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

#include "framework/core/kn_inject.h"
#include "framework/events/kn_events_database.h"
#include "platform/core/signal.h"
#include "platform/core/type_name.h"

namespace keelson {

class KNListenerException : public std::logic_error {
 public:
  using logic_error::logic_error;
};

class KNBroadcastException : public std::logic_error {
 public:
  using logic_error::logic_error;
};

// A listener gets the event, and then its payload.
template <class... Payload>
using KNCallback = Callback<KNEvent, const Payload&...>;

// The synchronous event bus. All listeners of an event share one payload signature; they run in the order in which
// they were added, and end with their receivers. A None event is ignored.
//
//   events.AddListener(KNEvents::Game__Item_Dropped, this, &Counter::OnDrop);  // void OnDrop(KNEvent, KNTag item)
//   events.Broadcast(KNEvents::Game__Item_Dropped, item);
class IKNEventsService : public IKNService {
 public:
  template <class... Payload>
  void AddListener(KNEvent event, KNCallback<Payload...> listener) {
    if (event.IsNone()) return;
    Listeners& entry = EntryForAdding(event, std::make_shared<ListenersOf<Payload...>>());
    static_cast<ListenersOf<Payload...>&>(entry).signal.Add(std::move(listener));
  }

  template <class... Payload>
  void RemoveListener(KNEvent event, const KNCallback<Payload...>& listener) {
    if (Listeners* entry = EntryForRemoving(event, ListenersOf<Payload...>())) {
      static_cast<ListenersOf<Payload...>*>(entry)->signal.Remove(listener);
    }
  }

  template <class Class, class... Parameters>
  void AddListener(KNEvent event, auto* receiver, void (Class::*method)(KNEvent, Parameters...)) {
    AddListener(event, KNCallback<std::remove_cvref_t<Parameters>...>(receiver, method));
  }

  template <class Class, class... Parameters>
  void RemoveListener(KNEvent event, auto* receiver, void (Class::*method)(KNEvent, Parameters...)) {
    RemoveListener(event, KNCallback<std::remove_cvref_t<Parameters>...>(receiver, method));
  }

  // A listener may declare a base class of a payload value. A text is a std::string.
  void Broadcast(KNEvent event, const auto&... payload) {
    Deliver(event, std::array<ErasedPointer, sizeof...(payload)>{ErasedPointer(&payload)...});
  }

  virtual size_t ListenerCount() const = 0;

 protected:
  using ErasedPayload = std::span<const ErasedPointer>;

  struct Listeners {
    virtual ~Listeners() = default;
    virtual size_t Count() const = 0;
    virtual std::string Signature() const = 0;
    // False, calling nobody, when the payload does not fit.
    virtual bool Call(KNEvent event, ErasedPayload payload) const = 0;
  };

  // The event's entry, which is `empty` when it had none. Both throw when it has another signature.
  virtual Listeners& EntryForAdding(KNEvent event, std::shared_ptr<Listeners> empty) = 0;
  virtual Listeners* EntryForRemoving(KNEvent event, const Listeners& signature) = 0;
  virtual void Deliver(KNEvent event, ErasedPayload payload) = 0;

 private:
  template <class... Payload>
  struct ListenersOf final : Listeners {
    size_t Count() const override { return signal.Count(); }

    std::string Signature() const override {
      const std::string types = ((", " + TypeName<Payload>()) + ... + std::string());
      return types.empty() ? "KNCallback" : "KNCallback<" + types.substr(2) + ">";
    }

    bool Call(KNEvent event, ErasedPayload payload) const override {
      return payload.size() == sizeof...(Payload) && Call(event, payload, std::index_sequence_for<Payload...>());
    }

    template <size_t... I>
    bool Call(KNEvent event, [[maybe_unused]] ErasedPayload payload, std::index_sequence<I...>) const {
      if (!(payload[I].template As<Payload>() && ...)) return false;
      signal(event, *payload[I].template As<Payload>()...);
      return true;
    }

    Signal<KNEvent, const Payload&...> signal;
  };
};

class KNEventsService final : public IKNEventsService {
 public:
  size_t ListenerCount() const override;
  void PrintEventTable() const;

 private:
  Listeners& EntryForAdding(KNEvent event, std::shared_ptr<Listeners> empty) override;
  Listeners* EntryForRemoving(KNEvent event, const Listeners& signature) override;
  void Deliver(KNEvent event, ErasedPayload payload) override;

  // Null also when the entry's listeners have all gone, so that the event can take another signature.
  std::shared_ptr<Listeners> Find(KNEvent event) const;

  OrderedMap<KNEvent, std::shared_ptr<Listeners>> eventTable;
};

}  // namespace keelson
