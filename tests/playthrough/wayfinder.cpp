/*
 * Plans a route over the navigation mesh from a position to a zone and gives the direction of its
 * first stretch. The route is planned anew at each call, so the avatar may stray between calls.
 */
#include "tests/playthrough/wayfinder.h"

#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"

namespace sandbar {
namespace {

constexpr float kLookAhead = 0.5f;
constexpr float kNearEnough = 0.3f;

Vec3 MiddleOf(Entity zone) {
  const SceneObject& object = TransformOf(zone);
  // Without a trigger collider the object's own origin serves as the middle.
  Vec3 middle(0);
  object.ForEachComponent<BoxCollider>([&](const auto& box) { middle = box.isTrigger ? box.center : middle; });
  object.ForEachComponent<SphereCollider>([&](const auto& ball) { middle = ball.isTrigger ? ball.center : middle; });
  return object.TransformPoint(middle);
}

}  // namespace

std::optional<Vec3> Wayfinder::Heading(Vec3 from, Entity zone) {
  if (!_surface) _surface = Scenes::FindComponent<NavMeshSurface>();
  NavMesh& mesh = NotNull(_surface->Mesh());
  // Distances are measured on the ground plane, so height never keeps the avatar from arriving.
  from.y = 0;
  _route.Start(mesh, from);
  _route.Plan(mesh, MiddleOf(zone) * Vec3(1, 0, 1), 0);
  if (glm::distance(from, _route.End()) < kNearEnough) return {};
  _route.Advance(mesh, kLookAhead, 0);
  return Normalized(_route.Position() - from);
}

}  // namespace sandbar
