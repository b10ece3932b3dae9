/*
 * Tests bounds against the view, and prepares a mesh's vertices in clip space for Add to cull and
 * gather.
 */
#include "platform/devices/view_mesh.h"

namespace platform {

bool ViewMesh::IsInView(const Bounds& bounds, const Mat4& toClip) {
  const Mat4 rows = glm::transpose(toClip);
  for (const Vec4& side : {rows[0], -rows[0], rows[1], -rows[1]}) {
    // Inside this side, the plane's product with a point is at least 0. The extents add the box's
    // farthest reach toward it. Near and far are not tested.
    const Vec4 plane = rows[3] + side;
    if (glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.Extents()) < 0) return false;
  }
  return true;
}

void ViewMesh::Clear() {
  vertices.clear();
  indices.clear();
}

void ViewMesh::Project(const Mesh& mesh, const Mat4& toClip) {
  if (_projected.size() < mesh.vertices.size()) _projected.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vec3 local = mesh.vertices[i].position;
    const Vec4 clip = toClip[0] * local.x + toClip[1] * local.y + toClip[2] * local.z + toClip[3];
    const uint32_t outside =
        (clip.x < -clip.w) | (clip.x > clip.w) << 1 | (clip.y < -clip.w) << 2 | (clip.y > clip.w) << 3;
    // Resetting the index makes Add push a shared vertex once per mesh.
    _projected[i] = {clip, outside, kNotAdded};
  }
}

}  // namespace platform
