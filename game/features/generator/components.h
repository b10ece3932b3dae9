#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// Fills the piles that stand in its zone.
struct Generator {
  float dropCooldown = 0;  // seconds between products
  FIELDS(dropCooldown)
};

// Grows one product at a time, and puts it on its own pile.
struct LongGenerator {
  KNTag productTag;
  ObjectRef spawnPoint;
  float generateTime = 0;   // seconds for one
  float generateTimer = 0;  // seconds so far
  FIELDS(productTag, spawnPoint, generateTime)
};

// The product that a long generator is growing.
struct HasItem {
  PackedEntity item;
};

// A stock item that is served in portions.
struct ConsumableItemValue {
  int startValue = 0;      // portions in a full one
  float currentValue = 0;  // portions left
  FIELDS(startValue)

  void Init() { ResetInPool(*this); }
  void ResetInPool(const ConsumableItemValue& authored) { currentValue = static_cast<float>(authored.startValue); }
};

// Shows how full a stock item is.
struct ConsumableItemValueGraphic {
  ObjectRef scalingObject;
  ObjectRef pointUp;
  ObjectRef pointDown;
  bool topIsBottom = false;  // the scaling object stays where it is
  FIELDS(scalingObject, pointUp, pointDown, topIsBottom)
};

}  // namespace sandbar
