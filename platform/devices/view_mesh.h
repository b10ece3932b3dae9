#pragma once

#include <glm/matrix.hpp>
#include <vector>

#include "platform/devices/bitmap.h"
#include "platform/graphics/mesh.h"

namespace platform {

// Gathers the triangles of many meshes for one draw call. They are posed and painted here, on the CPU, and those that
// face away or lie out of view never reach the GPU: on a weak one, setting triangles up costs more than this does.
class ViewMesh {
 public:
  struct Vertex {
    Vec4 position;  // in clip space
    Rgba8 color;
    Vec2 uv;
  };

  enum class Sides { Front, Back, Both };

  static bool IsInView(const Bounds& bounds, const Mat4& toClip);

  void Clear();
  // `paint` gives the Color of a Mesh::Vertex.
  void Add(const Mesh& mesh, const Mat4& toClip, Sides sides, auto&& paint) {
    Project(mesh, toClip);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const uint32_t* corners = &mesh.indices[i];
      if (!IsSeen(_projected[corners[0]], _projected[corners[1]], _projected[corners[2]], sides)) continue;
      for (int corner = 0; corner < 3; ++corner) {
        Projected& projected = _projected[corners[corner]];
        if (projected.index == kNotAdded) {
          const Mesh::Vertex& source = mesh.vertices[corners[corner]];
          projected.index = static_cast<uint32_t>(vertices.size());
          vertices.push_back({projected.position, Rgba8::From(paint(source)), source.uv});
        }
        indices.push_back(projected.index);
      }
    }
  }

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

 private:
  static constexpr uint32_t kNotAdded = ~0u;

  struct Projected {
    Vec4 position;
    uint32_t outside;  // a bit for each side of the view that it lies beyond
    uint32_t index;
  };

  void Project(const Mesh& mesh, const Mat4& toClip);

  static bool IsSeen(const Projected& a, const Projected& b, const Projected& c, Sides sides) {
    if (a.outside & b.outside & c.outside) return false;
    const auto ray = [](const Projected& corner) {
      return Vec3(corner.position.x, corner.position.y, corner.position.w);
    };
    const bool clockwise = glm::dot(glm::cross(ray(b) - ray(a), ray(c) - ray(a)), ray(a)) < 0;
    return sides == Sides::Both || clockwise == (sides == Sides::Front);
  }

  std::vector<Projected> _projected;
};

}  // namespace platform
