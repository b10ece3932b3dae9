#pragma once

#include "framework/events/kn_events_service.h"
#include "game/features/common/components.h"
#include "game/features/stack/stacking.h"

namespace sandbar {

// What cleaning a changing room and a jet ski share.
class CleaningSystem : public KNECSSystem {
 protected:
  // Everyone in the facility's zone who can clean it works on it for this frame; whoever finishes gets the trash.
  // Answers whether it is now clean, which `cleaned` then announces.
  bool Clean(Entity facility, float duration, KNEvent cleaned) const;
  virtual bool IsWilling(Entity /*cleaner*/) const { return true; }

 private:
  bool HasHandsForTrash(Entity cleaner) const;

  Capacities _capacities;
  Injected<IKNEventsService> _events;
};

void ShowCleaning(Entity facility, const TimerIndicator& ring);

}  // namespace sandbar
