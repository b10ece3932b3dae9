/*
 * Names the filters for camera entities and answers how a view is turned and what it shows.
 */
#pragma once

#include "game/features/system_basics.h"
#include "game/presentation/camera/components.h"

namespace sandbar {

using CameraRigs = Filter<With<CameraRef, CameraSettings>>;
using Cameras = Filter<With<CameraRef, TransformRef>>;

// The rotation of a billboard.
inline Quat ParallelToView(Entity camera) { return LookRotation(TransformOf(camera).Forward()); }

// The depth test matters because a point behind the camera can also project into the unit
// rectangle.
inline bool IsInView(Entity camera, Vec3 position) {
  const Vec3 point = camera.Get<CameraRef>().instance->WorldToViewportPoint(position);
  return Rect{0, 0, 1, 1}.Contains(Vec2(point)) && point.z >= 0;
}

}  // namespace sandbar
