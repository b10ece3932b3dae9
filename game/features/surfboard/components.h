#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

struct SurfboardArea {
  ObjectRef waveSettingsObject;
  ObjectRefs startPoints;  // in order of preference
  ObjectRef exitPoint;
  FIELDS(waveSettingsObject, startPoints, exitPoint)
};

struct SurfPoint {
  ObjectRef cashStack;
  int tipsCount = 0;  // cash objects
  FIELDS(cashStack, tipsCount)
};

struct SurfPointSelected : IKNPoolRemove {
  PackedEntity surfboardAreaPackedEntity;
  PackedEntity surfPointPackedEntity;
};

// The board under a buyer who is in the water.
struct SurfboardGraphicRef {
  ObjectRef instance;
  FIELDS(instance)

  void ResetInPool(const SurfboardGraphicRef&) const { instance->SetActive(false); }
};

}  // namespace sandbar
