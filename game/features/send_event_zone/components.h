#pragma once

#include "framework/events/kn_events_database.h"
#include "game/features/component_basics.h"

namespace sandbar {

// Broadcasts an event each time its zone becomes occupied.
struct SendEventZone {
  KNEvent knEvent;
  bool eventSent = false;
  FIELDS(knEvent)
};

}  // namespace sandbar
