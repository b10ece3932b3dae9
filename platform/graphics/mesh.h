#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace platform {

// Triangles, which are seen from the side on which their corners run clockwise.
struct Mesh {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Vec2 uv;
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three to a triangle
  Bounds bounds;
};

}  // namespace platform
