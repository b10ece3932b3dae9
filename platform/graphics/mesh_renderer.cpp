/*
 * Fits a box along the world's axes round a model's bounds.
 */
#include "platform/graphics/mesh_renderer.h"

#include "platform/scene/scene_object.h"

namespace platform {

Bounds MeshRenderer::WorldBounds() const {
  const Bounds local = model ? model->GetMesh().bounds : Bounds{};
  Bounds world{.center = Object().TransformPoint(local.center)};
  // A unit box turned 45 degrees covers 1.41 by 1.41.
  for (int axis = 0; axis < 3; ++axis) world.size += glm::abs(Vec3(Object().LocalToWorld()[axis])) * local.size[axis];
  return world;
}

}  // namespace platform
