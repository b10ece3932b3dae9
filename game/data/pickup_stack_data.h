/*
 * Keeps a pickup count, zero until it is set, beside a handle to the scene object of a stack.
 */
#pragma once

#include "game/sandbar.h"
#include "platform/scene/scene_object.h"

namespace sandbar {

struct PickupStackData {
  int pickupCount = 0;
  Handle<SceneObject> stackObject;
  FIELDS(pickupCount, stackObject)

  int PickupCount() const { return pickupCount; }
  Handle<SceneObject> StackObject() const { return stackObject; }
};

}  // namespace sandbar
