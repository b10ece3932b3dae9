#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <span>

#include "platform/core/math.h"

namespace platform {

// A rectangle on the ground, turned any way. Its vectors are (x, z).
struct Footprint {
  Vec2 center;
  Vec2 halfSize;
  Vec2 right{1, 0};  // the direction of its width

  bool Contains(Vec2 point) const;
  Vec2 Reach() const;  // from the centre, along the world's axes
};

// Convex polygons that cover the walkable ground, at y = 0.
class NavMesh {
 public:
  static constexpr float kCellSize = 0.2f;  // how finely the ground is sampled

  struct Place {
    dtPolyRef polygon = 0;
    Vec3 position;
  };

  // Null when nothing is left to walk on.
  static std::unique_ptr<NavMesh> Bake(std::span<const Footprint> walkable, std::span<const Footprint> blocked);

  Place Nearest(Vec3 point) const;
  dtNavMeshQuery* Query() { return &_query; }
  const dtQueryFilter* Filter() const { return &_filter; }

 private:
  dtNavMesh _mesh;
  dtNavMeshQuery _query;
  dtQueryFilter _filter;
  Vec3 _min, _max;
};

}  // namespace platform
