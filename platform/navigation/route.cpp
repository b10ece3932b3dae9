/*
 * Keeps a walker's place as a point in a Detour corridor plus an offset from the mesh, which is
 * zero except on the last stretch to a goal beside it. Start sets the place, Plan lays a corridor
 * from there to a goal, and Advance spends a distance along it, corner by corner.
 */
#include "platform/navigation/route.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr int kLongestPath = 512;  // polygons
constexpr int kMostCornersInStep = 4;
constexpr float kShortcutInterval = 0.5f;  // units walked
constexpr float kShortcutReach = 12;

}  // namespace

Route::Route() { _corridor.init(kLongestPath); }

Vec3 Route::OnMesh() const { return {_corridor.getPos()[0], 0, _corridor.getPos()[2]}; }

void Route::Start(NavMesh& mesh, Vec3 position) {
  const NavMesh::Place place = mesh.Nearest(position);
  _corridor.reset(place.polygon, &place.position.x);
  _offMesh = _heading = Vec3(0);
  _end = OnMesh();
}

void Route::Plan(NavMesh& mesh, Vec3 goal, float leeway) {
  NavMesh::Place end = mesh.Nearest(goal);
  std::array<dtPolyRef, kLongestPath> path;
  int length = 0;
  mesh.Query()->findPath(_corridor.getFirstPoly(), end.polygon, _corridor.getPos(), &end.position.x, mesh.Filter(),
                         path.data(), &length, kLongestPath - 1);
  // Without any path it stays where it is and its end becomes that place, so the walker counts as
  // arrived.
  if (length == 0) return Start(mesh, Position());
  // When the goal's polygon cannot be reached, findPath ends at the one it found nearest to it,
  // and the end moves onto that.
  if (path[length - 1] != end.polygon) {
    const Vec3 unreachable = end.position;
    mesh.Query()->closestPointOnPoly(path[length - 1], &unreachable.x, &end.position.x, nullptr);
  }
  _corridor.setCorridor(&end.position.x, path.data(), length);
  _end = glm::distance(goal, end.position) <= leeway ? goal : end.position;
  _untilShortcut = 0;
}

void Route::Advance(NavMesh& mesh, float distance, float swerve) {
  _untilShortcut -= distance;
  for (int turn = 0; turn < kMostCornersInStep && distance > 0; ++turn) {
    std::array<Vec3, 4> corners;
    std::array<unsigned char, 4> flags;
    std::array<dtPolyRef, 4> polygons;
    const int count = _corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), corners.size(), mesh.Query(),
                                            mesh.Filter());
    if (count == 0) {
      MoveOffMesh(_end - OnMesh(), distance);
      return;
    }
    if (count > 1 && _untilShortcut <= 0) {
      // The search measures between the middles of edges, so its way may bend where nothing is in the way.
      _untilShortcut = kShortcutInterval;
      _corridor.optimizePathVisibility(&corners[1].x, kShortcutReach, mesh.Query(), mesh.Filter());
      // The corridor may have changed, so the corners are looked up again. This uses up one of the
      // turns but no distance.
      continue;
    }
    // A new plan can begin while it still stands off the mesh; it walks back first instead of
    // jumping.
    distance = MoveOffMesh(Vec3(0), distance);
    if (distance > 0) distance = MoveToCorner(mesh, corners[0], distance, swerve);
  }
}

float Route::MoveOffMesh(Vec3 offset, float distance) {
  const float way = glm::distance(_offMesh, offset);
  _offMesh = Lerp(_offMesh, offset, Progress(distance, way));
  // Negative when the distance did not suffice: 0.2 along a way of 0.5 gives -0.3, which ends the
  // loop in Advance.
  return distance - way;
}

float Route::MoveToCorner(NavMesh& mesh, Vec3 corner, float distance, float swerve) {
  const float way = glm::distance(OnMesh(), corner);
  _heading = Normalized(corner - OnMesh());
  // A corner within reach is hit exactly, without swerve. Otherwise the direction is normalized
  // again, so that swerving bends the step but does not lengthen it.
  const Vec3 next =
      way <= distance ? corner : OnMesh() + Normalized(_heading + glm::cross(kUp, _heading) * swerve) * distance;
  // Moves along the surface and stops at its borders, so a swerve cannot leave the mesh.
  _corridor.movePosition(&next.x, mesh.Query(), mesh.Filter());
  return distance - way;
}

}  // namespace platform
