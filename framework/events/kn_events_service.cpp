#include "framework/events/kn_events_service.h"

#include "framework/core/kn_debug.h"

namespace keelson {

size_t KNEventsService::ListenerCount() const {
  size_t count = 0;
  for (const auto& [event, listeners] : eventTable) count += listeners->Count();
  return count;
}

void KNEventsService::PrintEventTable() const {
  KNDebug::Log("\t\t\t=== MESSENGER PrintEventTable ===");
  for (const auto& [event, listeners] : eventTable) {
    if (listeners->Count() > 0) KNDebug::Log("\t\t\t" + event.ToString() + "\t\t" + listeners->Signature());
  }
  KNDebug::Log("\n");
}

IKNEventsService::Listeners& KNEventsService::EntryForAdding(KNEvent event, std::shared_ptr<Listeners> empty) {
  const auto entry = Find(event);
  if (!entry) return *(eventTable[event] = std::move(empty));
  if (typeid(*entry) == typeid(*empty)) return *entry;
  throw KNListenerException(
      fmt::format("Attempting to add listener with inconsistent signature for event type {0}. Current listeners have "
                  "type {1} and listener being added has type {2}",
                  event.ToString(), entry->Signature(), empty->Signature()));
}

IKNEventsService::Listeners* KNEventsService::EntryForRemoving(KNEvent event, const Listeners& signature) {
  const auto entry = Find(event);
  if (!entry || typeid(*entry) == typeid(signature)) return entry.get();
  throw KNListenerException(
      fmt::format("Attempting to remove listener with inconsistent signature for event type {0}. Current listeners "
                  "have type {1} and listener being removed has type {2}",
                  event.ToString(), entry->Signature(), signature.Signature()));
}

void KNEventsService::Deliver(KNEvent event, ErasedPayload payload) {
  const auto entry = Find(event);
  if (!entry || entry->Call(event, payload)) return;
  throw KNBroadcastException(fmt::format(
      "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.", event.ToString()));
}

std::shared_ptr<IKNEventsService::Listeners> KNEventsService::Find(KNEvent event) const {
  const auto* entry = eventTable.Find(event);
  return entry && (*entry)->Count() > 0 ? *entry : nullptr;
}

}  // namespace keelson
