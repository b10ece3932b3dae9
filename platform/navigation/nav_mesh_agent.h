#pragma once

#include <memory>
#include <optional>

#include "platform/navigation/nav_mesh_surface.h"

namespace platform {

class Route;

// Walks its object over the surface while it is enabled, and waits while there is no surface. When the object is put
// somewhere else, it goes on from the nearest walkable point.
//
// It ends up strictly inside its stopping distance, or as near as the surface allows. It swerves around others, but
// is never held up or pushed by them. It faces where it walks, and leaves its rotation alone once it stands.
class NavMeshAgent final : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed = 3.5f;        // units a second
  float angularSpeed = 720;  // degrees a second
  float stoppingDistance = 0.15f;
  float radius = 0.3f;         // from 0 to 2
  int avoidancePriority = 50;  // of two that walk, the one with the higher number gives way more
  FIELDS(speed, angularSpeed, stoppingDistance, radius, avoidancePriority)
  void AfterRead(const Reader& reader) const;

  // Its height is ignored. It is kept until the agent is disabled, and setting the same one again costs nothing.
  void SetDestination(Vec3 destination);
  std::optional<Vec3> Destination() const { return _destination; }
  // Whether it has yet to arrive.
  bool IsWalking() const { return _walking; }

  static void RunTurn();

  void OnEnable() override;
  void OnDisable() override;

 private:
  class Crowd;

  void Prepare(NavMeshSurface& surface);
  void Walk(const Crowd& crowd);
  bool HasArrived() const;
  void Face(Vec3 heading);
  void FollowRoute();

  std::unique_ptr<Route> _route;
  Handle<NavMeshSurface> _surface;  // that the route is on
  std::optional<Vec3> _destination;
  Vec3 _position{0};  // on the ground
  Vec3 _leftAt{0};    // where it left its object, to tell when something else has moved that
  float _swerve = 0;  // to the right, for each unit forward
  bool _walking = false;
  bool _planned = false;
};

}  // namespace platform
