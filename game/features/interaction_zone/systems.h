#pragma once

#include "game/features/common/components.h"
#include "game/features/generator/components.h"
#include "game/features/interaction_zone/occupancy.h"

namespace sandbar {

class SimpleInteractionZoneSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<SimpleInteractionZone> _zones;
};

// Turns contacts into pending entries, and drops those who leave or move.
class InteractionZoneSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  // The pending entry; false when there is none.
  Entity HasTimerWithInteracting(PackedEntity zone, PackedEntity other) const;
  void BeginWaiting(Entity zone, Entity other) const;
  void Dismiss(Entity zone, PackedEntity other) const;

  Filter<InteractionZone> _zones;
  Filter<InteractionZoneTimer> _pending;
};

// Admits those who have waited long enough.
class InteractionZoneTimerSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<InteractionZoneTimer> _pending;
};

class InteractionZoneTimerIndicatorSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<InteractionZone, TimerIndicator, Without<LongGenerator>> _zones;
  Filter<InteractionZoneTimer> _pending;
};

}  // namespace sandbar
