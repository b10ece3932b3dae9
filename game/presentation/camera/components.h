#pragma once

#include "game/features/component_basics.h"
#include "platform/graphics/camera.h"

namespace sandbar {

// The rig is the entity that has these two.
struct CameraRef {
  Handle<Camera> instance;
  FIELDS(instance)
};

struct CameraSettings {
  Vec3 offset;                   // from the target to the rig
  float focusOnTargetSpeed = 1;  // seconds from a change of target until the rig is locked onto it
  ObjectRef target;
  float currentFocusTimer = 0;  // seconds since that change
  FIELDS(offset, focusOnTargetSpeed, target)
};

// Something that the camera may follow. The highest priority wins.
struct CameraTarget {
  int priority = 0;
  int currentPriority = 0;  // rewritten every frame
  FIELDS(priority, currentPriority)
};

// Asks, on an entity of its own, for the camera to show something. The player stands still meanwhile.
struct FocusOnCameraTargetTag {
  KNTag focusTag;
  float Timer = 0;  // seconds left
};

// While its zone is occupied, the linked target has this priority; otherwise 0.
struct InteractiveCameraTarget {
  int priority = 0;
  ObjectRef interactiveCameraTargetObejct;
  FIELDS(priority, interactiveCameraTargetObejct)
};

}  // namespace sandbar
