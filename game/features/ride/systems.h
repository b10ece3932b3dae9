#pragma once

#include "game/features/activities/components.h"
#include "game/features/buyer/components.h"
#include "game/features/common/components.h"
#include "game/features/ride/components.h"
#include "game/features/system_basics.h"

namespace sandbar {

// Passes the end of a ride's animation on to its rider.
template <class... Terms>
class RideEndSystem : public KNECSSystem {
  void Tick(SystemGroup&) override {
    for (auto [ride, busy] : _ended) {
      Linked(ride, busy.botPackedEntity, "Can't unpack character entity").template SafeAdd<ActivityEnds>();
      ride.template Remove<ActivityEnds>();
    }
  }

  Filter<Busy, With<InProgress, ActivityEnds>, Terms...> _ended;
};

// Keeps each rider's graphic on its seat.
template <class Interaction>
class RiderSystem : public KNECSSystem {
  void Tick(SystemGroup&) override {
    for (auto [rider, riding, graphic] : _riders) {
      graphic.instance->SetPose(riding.ridingPoint->Position(), riding.ridingPoint->Rotation());
    }
  }

  Filter<Interaction, GraphicTransformRef> _riders;
};

}  // namespace sandbar
