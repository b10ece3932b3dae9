/*
 * Moves the enabled agents once a turn, in two passes. The first brings each route up to date and
 * records where its agent stands; the second advances those still walking, swerving by the
 * recorded positions. The object's position is written from the route, so a position changed
 * elsewhere shows at the next turn and the route starts again from there. A new destination is
 * only noted when set, and planned in the next first pass.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include <recastnavigation/DetourProximityGrid.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/roster.h"
#include "platform/core/time.h"
#include "platform/navigation/route.h"

namespace platform {
namespace {

constexpr float kArrivalShare = 0.5f;     // of the stopping distance: it stops well inside
constexpr float kLookAhead = 0.8f;        // beyond where two agents touch
constexpr float kGreatestSwerve = 0.8f;   // to the side for each unit forward, so that it always gets on
constexpr float kSwerveSeconds = 0.1f;    // that a swerve takes to build up
constexpr float kStraightFinish = 0.3f;   // this near the end it no longer swerves
constexpr float kHeadOn = 0.02f;          // nearer to its line than this, another is passed on the right
constexpr float kRightOfWayShare = 0.5f;  // of the swerve, for the one with the priority
constexpr int kMostNeighbours = 12;

}  // namespace

// Where the agents stand at the start of a turn. They only ever swerve, which can never stop one from arriving.
class NavMeshAgent::Crowd {
 public:
  void Gather(NavMeshSurface& surface) {
    _members.clear();
    Roster<NavMeshAgent>::ForEach([&](NavMeshAgent& agent) {
      agent.Prepare(surface);
      _members.push_back({&agent, agent._position});
    });
    if (_members.empty()) return;
    if (_members.size() > _gridCapacity) {
      _gridCapacity = 2 * _members.size();
      _grid.emplace().init(static_cast<int>(std::min<size_t>(_gridCapacity, UINT16_MAX)), 1);
    }
    _grid->clear();
    for (size_t i = 0; i < _members.size(); ++i) {
      const Vec3 at = _members[i].position;
      _grid->addItem(static_cast<uint16_t>(i), at.x, at.z, at.x, at.z);
    }
  }

  // Along an axis and with both radii 0.3, the square searched reaches 1.0 around a point 0.4
  // ahead, so 1.4 forward: just where the urge below fades to nothing, at 0.6 + 0.8.
  float SwerveOf(const NavMeshAgent& walker) const {
    const Vec3 heading = walker._route->Heading(), right = glm::cross(kUp, heading);
    const float reach = 2 * walker.radius + kLookAhead / 2;
    const Vec3 ahead = walker._position + heading * (kLookAhead / 2);
    std::array<uint16_t, kMostNeighbours> near;
    const int count =
        _grid->queryItems(ahead.x - reach, ahead.z - reach, ahead.x + reach, ahead.z + reach, near.data(), near.size());

    float swerve = 0;
    for (const uint16_t index : std::span(near).first(count)) {
      const auto& [other, position] = _members[index];
      const Vec3 offset = position - walker._position;
      const float touching = walker.radius + other->radius;
      const float forward = glm::dot(offset, heading), aside = glm::dot(offset, right);
      // When both radii are 0, so is touching, and the neighbour is skipped here, which keeps the
      // division below from meeting a zero.
      if (other == &walker || forward < -touching / 2 || std::abs(aside) >= touching) continue;
      // For touching 0.6, aside 0.15 and forward 1.0, the urge is 0.75 * 0.5 = 0.375. Alone it
      // makes a swerve of -0.75, to the left, returned as -0.6, or as -0.3 with the right of way.
      const float urge = (1 - std::abs(aside) / touching) * Clamp01(1 - (forward - touching) / kLookAhead);
      const bool hasRightOfWay = other->_walking && walker.avoidancePriority < other->avoidancePriority;
      swerve += (aside > kHeadOn ? -2 : 2) * urge * (hasRightOfWay ? kRightOfWayShare : 1);
    }
    return std::clamp(swerve, -1.0f, 1.0f) * kGreatestSwerve;
  }

 private:
  // The position is a copy, so that agents that walk earlier in the turn do not shift what later
  // ones swerve around.
  struct Member {
    const NavMeshAgent* agent;
    Vec3 position;
  };

  std::vector<Member> _members;
  std::optional<dtProximityGrid> _grid;
  size_t _gridCapacity = 0;
};

NavMeshAgent::NavMeshAgent() : _route(std::make_unique<Route>()) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::AfterRead(const Reader& reader) const {
  reader.Require(radius >= 0 && radius <= 2, "radius", "it must be from 0 to 2");
  reader.Require(stoppingDistance >= 0, "stoppingDistance", "it cannot be negative");
}

void NavMeshAgent::SetDestination(Vec3 destination) {
  destination.y = 0;
  if (_destination == destination) return;
  _destination = destination;
  _walking = true;
  _planned = false;
}

void NavMeshAgent::RunTurn() {
  NavMeshSurface* surface = nullptr;
  Roster<NavMeshSurface>::ForEach([&](NavMeshSurface& enabled) { surface = &enabled; });
  if (!surface) return;
  Crowd& crowd = PerEngine<Crowd>();
  crowd.Gather(*surface);
  Roster<NavMeshAgent>::ForEach([&](NavMeshAgent& agent) {
    if (agent._walking) agent.Walk(crowd);
  });
}

void NavMeshAgent::OnEnable() { Roster<NavMeshAgent>::Join(this); }

void NavMeshAgent::OnDisable() {
  Roster<NavMeshAgent>::Leave(this);
  _surface = nullptr;
  _destination.reset();
  _walking = false;
}

void NavMeshAgent::Prepare(NavMeshSurface& surface) {
  if (_surface.Get() != &surface || Object().Position() != _leftAt) {
    _surface = surface;
    _route->Start(*surface.Mesh(), Object().Position());
    FollowRoute();
    _swerve = 0;
    _planned = false;
  }
  // Comes after the restart above, which clears _planned, so that an agent that was moved plans
  // again from its new place.
  if (_destination && !std::exchange(_planned, true)) {
    // A destination may lie in the margin that the mesh keeps around obstacles.
    _route->Plan(*surface.Mesh(), *_destination, surface.agentRadius + 2 * NavMesh::kCellSize);
    _walking = !HasArrived();
  }
}

void NavMeshAgent::Walk(const Crowd& crowd) {
  // The swerve counts in full down to 1.3 from the end, by half at 0.8, and not at all from 0.3
  // on.
  const float room = Clamp01(glm::distance(_position, _route->End()) - kStraightFinish);
  _swerve = Lerp(_swerve, crowd.SwerveOf(*this), Time::Delta() / kSwerveSeconds);
  _route->Advance(*_surface->Mesh(), speed * Time::Delta(), _swerve * room);
  // Must come before FollowRoute, which overwrites the old _position that the direction is
  // measured from.
  Face(_route->Position() - _position);
  FollowRoute();
  _walking = !HasArrived();
}

// Needs a destination: Prepare checks for one, and Walk runs only while _walking, which is never
// set without one. The route's end counts too, since it may lie short of a destination that cannot
// be reached.
bool NavMeshAgent::HasArrived() const {
  return glm::distance(_position, _route->End()) <= kTinyLength ||
         glm::distance(_position, *_destination) < stoppingDistance * kArrivalShare;
}

void NavMeshAgent::Face(Vec3 heading) {
  if (glm::length(heading) <= kTinyLength) return;
  const float yaw = Yaw(Object().Forward());
  // At 720 degrees a second, a step of 0.02 seconds turns it by at most 14.4 degrees. The floor of
  // 0 keeps the clamp's bounds in order when angularSpeed is negative.
  const float greatestTurn = std::max(angularSpeed * Time::Delta(), 0.0f);
  const float turn = std::clamp(DeltaAngle(yaw, Yaw(heading)), -greatestTurn, greatestTurn);
  Object().SetRotation(FromEuler({0, yaw + turn, 0}));
}

void NavMeshAgent::FollowRoute() {
  _position = _route->Position();
  Object().SetPosition(_position);
  // Read back from the object, since Prepare compares exactly with what the object reports.
  _leftAt = Object().Position();
}

}  // namespace platform
