// Bubbles over characters' heads. No group runs these systems.
#pragma once

#include "game/features/spawn_objects/spawner.h"
#include "game/presentation/camera/rig.h"
#include "game/presentation/notifications/components.h"
#include "game/services/audio_service.h"

namespace sandbar {

// Each copies a request into its bubble, if that is of its kind.
void FillBubble(Entity bubble, const RequestTextNotification& request);
void FillBubble(Entity bubble, const RequestCounterNotification& request);
void FillBubble(Entity bubble, const RequestEmojiNotification& request);

class SpawnNotificationSystem final : public KNECSSystem {
  void Tick(SystemGroup& systems) override;
  template <class Request>
  void SpawnBubbles(World& world, KNPrototype prototype, float spatialBlend) const;

  Spawner _spawner;
  Injected<AudioService> _audio;
};

template <class Request>
class UpdateNotificationSystem : public KNECSSystem {
  void Tick(SystemGroup&) override {
    for (auto [requester, request, shown] : _requesters) {
      if (const Entity bubble = FindLinked(requester, shown.spawnedNotificationPackedEntity))
        FillBubble(bubble, request);
    }
  }

  Filter<Request, RequestedNotification> _requesters;
};

class UpdateTextNotificationSystem final : public UpdateNotificationSystem<RequestTextNotification> {};
class UpdateCounterNotificationSystem final : public UpdateNotificationSystem<RequestCounterNotification> {};
class UpdateEmojiNotificationSystem final : public UpdateNotificationSystem<RequestEmojiNotification> {};

class UpdateNotificationTransformSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<RequestedNotification> _requesters;
  CameraRigs _rigs;
};

// Takes away the bubbles that are no longer asked for, or are of the wrong kind.
class DespawnNotificationSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<RequestedNotification, Without<RequestTextNotification>> _requesters;
  Spawner _spawner;
};

// These two have no behaviour.
class BarNotificationsSystem final : public KNECSSystem {};
class ResetBuyerNotificationsSystem final : public KNECSSystem {};

}  // namespace sandbar
