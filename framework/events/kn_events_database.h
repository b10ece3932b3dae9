#pragma once

#include "framework/core/kn_database.h"

namespace keelson {

struct KNEvent : KNTypeOf<KNEvent> {
  using KNTypeOf::KNTypeOf;
};

struct KNEventContainer : KNTypeContainer {};

struct KNEventsGroupContainer : KNTypeContainer {
  std::vector<KNEventContainer> eventContianers;  // spelled so in the stored asset
  FIELDS_AFTER(KNTypeContainer, eventContianers)

  const auto& EventContianers() const { return eventContianers; }
};

class KNEventsDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Events"; }
  std::vector<KNGenerationData> Generate() const override {
    KNGenerationData events{"KNEvents", {"using Keelson.Events.Runtime;"}, &typeid(KNEvent)};
    for (const auto& group : eventsGroupContainers) events.AddEntries(group._name, group.eventContianers);
    return {events};
  }

  std::vector<KNEventsGroupContainer> eventsGroupContainers;
  FIELDS(eventsGroupContainers)

  const auto& EventsGroupContainers() const { return eventsGroupContainers; }
};

}  // namespace keelson
