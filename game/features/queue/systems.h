#pragma once

#include "game/features/queue/components.h"
#include "game/features/system_basics.h"

namespace sandbar {

// Admits buyers while the queue has room.
class TryAddToQueueSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  int GetGoingCount(Entity zone) const;

  Filter<TryAddToQueue> _asking;
  Filter<GoToQueue> _walking;
};

// Walks the admitted to the end of the line, where they join it.
class GoToQueueSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  static Vec3 GetLastQueuePoint(const QueueZone& zone);

  Filter<GoToQueue> _walking;
};

// Keeps everyone in line at their place.
class QueueUpdateSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<QueueZone> _queues;
};

}  // namespace sandbar
