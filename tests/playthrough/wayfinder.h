#pragma once

#include <optional>

#include "game/features/system_basics.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/navigation/route.h"

namespace sandbar {

// Finds the way round the buildings, on the mesh that the buyers walk on.
class Wayfinder {
 public:
  // The direction in which to walk from here to the middle of the zone; nothing once there.
  std::optional<Vec3> Heading(Vec3 from, Entity zone);

 private:
  Handle<NavMeshSurface> _surface;
  Route _route;
};

}  // namespace sandbar
