/*
 * Holds faces over shared points and turns them into shaded triangles. Shapes add points and
 * faces, pose them, and then call AddTo, which first gathers the normals of all faces round each
 * point and then makes the vertices. A point becomes several vertices where its faces differ in
 * normal or colour.
 */
#include "platform/graphics/surface.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace platform {
namespace {

constexpr float kCreaseCosine = 0.25f;  // faces that meet at more than about 75 degrees keep their edge

// As long as twice the face's area, so that a large face stays flat beside its bevels.
Vec3 AreaNormal(const Surface& surface, const Surface::Face& face) {
  const auto corner = [&](size_t i) { return surface.points[face.corners[i]].position; };
  Vec3 sum(0);
  for (size_t i = 2; i < face.corners.size(); ++i) sum += glm::cross(corner(i - 1) - corner(0), corner(i) - corner(0));
  return sum;
}

// A face without area has no direction, and normalizing it would give NaN.
Vec3 Direction(Vec3 areaNormal) { return areaNormal == Vec3(0) ? kUp : glm::normalize(areaNormal); }

// Reuses one of the vertices made from the same point, where it can.
uint32_t AddVertex(Mesh& mesh, const Mesh::Vertex& vertex, std::vector<uint32_t>& twins) {
  for (const uint32_t twin : twins) {
    // Position and uv need no test, since both come from the shared point.
    if (mesh.vertices[twin].normal == vertex.normal && mesh.vertices[twin].color == vertex.color) return twin;
  }
  mesh.vertices.push_back(vertex);
  return twins.emplace_back(mesh.vertices.size() - 1);
}

}  // namespace

int Surface::AddPoint(Vec3 position) {
  points.push_back({position});
  return static_cast<int>(points.size()) - 1;
}

void Surface::AddFace(std::vector<int> corners, std::optional<Color> color) {
  // {3, 3, 5, 7, 3} becomes {3, 5, 7}.
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
  if (corners.size() >= 3) faces.push_back({std::move(corners), color});
}

void Surface::Transform(const Mat4& pose) {
  for (Point& point : points) point.position = pose * Vec4(point.position, 1);
  // A negative determinant mirrors the surface, which would leave its faces running
  // counterclockwise.
  if (glm::determinant(pose) < 0) TurnInsideOut();
}

void Surface::TurnInsideOut() {
  // Keeps the first corner: {0, 1, 2, 3} becomes {0, 3, 2, 1}.
  for (Face& face : faces) std::reverse(face.corners.begin() + 1, face.corners.end());
}

void Surface::AddTo(Mesh& mesh, bool smooth) const {
  std::vector<std::vector<Vec3>> normalsAt(points.size());
  for (const Face& face : faces) {
    const Vec3 normal = AreaNormal(*this, face);
    for (const int corner : face.corners) normalsAt[corner].push_back(normal);
  }

  std::vector<std::vector<uint32_t>> verticesAt(points.size());
  for (const Face& face : faces) {
    const Vec3 flat = Direction(AreaNormal(*this, face));
    const auto vertexAt = [&](int corner) {
      Vec3 sum(0);
      // The faces of a plain box meet at a cosine of 0 and so stay apart; those that pass count by
      // their area.
      for (const Vec3& normal : normalsAt[corner])
        sum += glm::dot(Direction(normal), flat) > kCreaseCosine ? normal : Vec3(0);
      const Point& point = points[corner];
      const Vec2 uv = point.uv.value_or(Vec2(point.position.x, point.position.z));
      return AddVertex(mesh, {point.position, smooth ? Direction(sum) : flat, face.color.value_or(point.color), uv},
                       verticesAt[corner]);
    };
    for (size_t i = 2; i < face.corners.size(); ++i) {
      // A fan from the first corner, which fits because faces are convex.
      for (const size_t corner : {size_t{0}, i - 1, i}) mesh.indices.push_back(vertexAt(face.corners[corner]));
    }
  }
}

}  // namespace platform
