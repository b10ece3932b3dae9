// The geometry under the colliders. Every shape is the convex hull of some points, grown by a radius: a sphere is one
// point, a capsule two, and a box eight without a radius.
#pragma once

#include <optional>
#include <span>

#include "platform/core/math.h"

namespace platform {

// An axis-aligned box, by its corners.
struct Extent {
  Vec3 min, max;

  bool Overlaps(const Extent& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
           min.y <= other.max.y && max.y >= other.min.y;
  }
  Extent Grown(float margin) const { return {min - margin, max + margin}; }
  Extent Swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
};

struct Convex {
  std::span<const Vec3> points;  // at least one
  float radius = 0;
  Vec3 offset{0};  // added to every point

  Convex Moved(Vec3 motion) const { return {points, radius, offset + motion}; }
  Extent GetExtent() const;
};

// How a shape lies to an obstacle.
struct Gap {
  float distance = 0;  // negative when they overlap
  Vec3 point{0};       // the obstacle's nearest
  Vec3 normal{0};      // out of the obstacle; zero when they overlap by more than their radii

  bool IsDeep() const { return normal == Vec3(0); }
};

struct Impact {
  float fraction = 0;  // of the motion
  Gap gap;
};

Gap Measure(const Convex& shape, const Convex& obstacle);
// Where the moving shape first closes in to `clearance` of the obstacle. None when it starts deep inside.
std::optional<Impact> Sweep(const Convex& shape, Vec3 motion, const Convex& obstacle, float clearance);

// Corner 0 to 7 of the box from -1 to 1.
inline Vec3 BoxCorner(int corner) { return {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1}; }

}  // namespace platform
