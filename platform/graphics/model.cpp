/*
 * Builds a model's mesh from its shapes, once, and measures it.
 */
#include "platform/graphics/model.h"

namespace platform {
namespace {

Bounds BoundsOf(const std::vector<Mesh::Vertex>& vertices) {
  if (vertices.empty()) return {};
  Vec3 low = vertices.front().position, high = low;
  for (const Mesh::Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return {(low + high) * 0.5f, high - low};
}

}  // namespace

const Mesh& Model::GetMesh() const {
  if (!_mesh) {
    // Emplaced first, so that all the shapes append to one mesh; later calls return it even if it
    // is empty.
    Mesh& mesh = _mesh.emplace();
    for (const auto& shape : shapes) shape->AddTo(mesh, Mat4());
    mesh.bounds = BoundsOf(mesh.vertices);
  }
  return *_mesh;
}

}  // namespace platform
