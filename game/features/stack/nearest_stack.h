#pragma once

#include "framework/ecs/kn_component.h"
#include "game/features/stack/components.h"

namespace sandbar {

// The object itself if it is authored with a Stack, or else its parent if that is.
inline ObjectRef NearestStackObject(SceneObject& object) {
  for (SceneObject* candidate : {&object, object.Parent()}) {
    if (candidate && candidate->GetComponent<KNComponent<Stack>>()) return candidate;
  }
  return nullptr;
}

}  // namespace sandbar
