#pragma once

#include "framework/events/kn_events_service.h"
#include "game/features/buyer/components.h"
#include "game/presentation/camera/rig.h"

namespace sandbar {

// Turns each focus event into a request.
class CameraFocusTargetEventSystem final : public KNECSSystem {
  void Setup(SystemGroup& systems, IKNContainer&) override;
  void AddCameraFocus(KNEvent, KNTag target, float seconds);

  Injected<IKNEventsService> _events;
  Handle<World> _world;
};

// Puts the targets of the live requests before all others.
class CameraFocusOnTargetSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  Entity FindCameraTargetEntity(KNTag focusTag) const;

  Filter<FocusOnCameraTargetTag> _requests;
  Filter<CameraTarget> _candidates;
};

class CameraSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  // False when there is nothing to follow.
  Entity GetCameraTarget() const;

  Filter<CameraSettings, With<CameraRef>> _rigs;
  Filter<FirstBuyerCameraTarget> _firstBuyers;
  Filter<CameraTarget> _candidates;
};

class CameraTargetPriorityResetSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<CameraTarget> _candidates;
};

// A first buyer is worth watching while it is on its way somewhere, or busy with something new.
class CheckFirstBuyerCameraTargetSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<FirstBuyerCameraTarget, Buyer> _firstBuyers;
};

class InteractiveCameraTargetSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<InteractiveCameraTarget> _zones;
};

}  // namespace sandbar
