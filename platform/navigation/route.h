#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "platform/navigation/nav_mesh.h"

namespace platform {

// One walker's place on a mesh, and its way to a goal. After Start, every call must be given the same mesh.
class Route {
 public:
  Route();

  // Stands at the nearest point of the mesh, without a goal.
  void Start(NavMesh& mesh, Vec3 position);
  // A goal that lies no more than `leeway` beyond where the mesh leads is still reached, by a last straight stretch.
  void Plan(NavMesh& mesh, Vec3 goal, float leeway);
  // Walks up to `distance`, and `swerve` to the right for each unit forward where there is room for that.
  void Advance(NavMesh& mesh, float distance, float swerve);

  Vec3 Position() const { return OnMesh() + _offMesh; }
  // The goal, or the nearest to it that can be reached.
  Vec3 End() const { return _end; }
  // The direction of the way ahead, without any swerve.
  Vec3 Heading() const { return _heading; }

 private:
  Vec3 OnMesh() const;
  // Both return the distance that is left to walk.
  float MoveOffMesh(Vec3 offset, float distance);
  float MoveToCorner(NavMesh& mesh, Vec3 corner, float distance, float swerve);

  dtPathCorridor _corridor;
  Vec3 _end{0};
  Vec3 _offMesh{0};
  Vec3 _heading{0};
  float _untilShortcut = 0;  // units to walk before it next looks for one
};

}  // namespace platform
