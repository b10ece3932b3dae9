#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// What both kinds of counter have.
struct ServingCounter {
  ObjectRef givingObject;   // the zone in which the server stands
  ObjectRef gettingObject;  // the queue
  ObjectRef cashStack;
  float timer = 0;                      // seconds of serving the head so far
  bool canInteractWithCashier = false;  // a cashier is hired
  FIELDS(givingObject, gettingObject, cashStack, canInteractWithCashier)
};

// Hands over a product from one of its piles, or rents.
struct IssueZone : ServingCounter {
  int rentCost = 0;               // cash objects
  bool canTakeFromStack = false;  // false: it rents
  ObjectRefs productStacks;       // in order of preference
  FIELDS_AFTER(ServingCounter, rentCost, canTakeFromStack, productStacks)
};

// Serves portions of the stock item on top of its pile.
struct PartialIssueZone : ServingCounter {
  ObjectRef productStack;
  ObjectRef spawnItemTransform;
  KNTag outputItemTag;
  FIELDS_AFTER(ServingCounter, productStack, spawnItemTransform, outputItemTag)
};

struct GivingZone {
  float delay = 0;  // seconds of one serve
  FIELDS(delay)
};

struct InitIssueZone {};

struct IssueProductsCount : IKNPoolRemove {
  int count = 0;
};

}  // namespace sandbar
