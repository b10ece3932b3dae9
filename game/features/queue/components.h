#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

struct QueueZone {
  ObjectRefs queuePoints;  // head first; those beyond stand behind the last, a unit apart
  std::vector<PackedEntity> Queue;
  FIELDS(queuePoints)

  void Init() { Queue.clear(); }
  void AfterRead(const Reader& reader) const { reader.Require(!queuePoints.empty(), "queuePoints", "there is none"); }
};

struct QueueZoneLimit {
  int maxCharactersCount = 0;  // standing in line, and walking to it
  FIELDS(maxCharactersCount)
};

// A buyer has at most one of these three, in this order: it has asked, it has been admitted, it stands in line.
struct TryAddToQueue : IKNPoolRemove {
  PackedEntity queuePackedEntity;
};
struct GoToQueue : IKNPoolRemove {
  PackedEntity queuePackedEntity;
};
struct InQueue : IKNPoolRemove {
  PackedEntity queuePackedEntity;
};

// The buyer's queue step is over, so a facility may take it from the head.
struct CanGoFromQueue : IKNPoolRemove {};

}  // namespace sandbar
