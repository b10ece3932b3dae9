#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/mesh.h"

namespace platform {

// Convex faces that share their corners: what a shape is before it is shaded and cut into triangles.
struct Surface {
  struct Point {
    Vec3 position;
    Color color{};
    std::optional<Vec2> uv{};  // none: laid on from above
  };
  struct Face {
    std::vector<int> corners;      // clockwise as seen
    std::optional<Color> color{};  // in place of its points'
  };

  std::vector<Point> points;
  std::vector<Face> faces;

  int AddPoint(Vec3 position);
  // Corners that repeat count once, and a face with fewer than three is left out.
  void AddFace(std::vector<int> corners, std::optional<Color> color = {});
  void Transform(const Mat4& pose);
  void TurnInsideOut();
  // With `smooth`, faces that meet at a gentle angle share their normals.
  void AddTo(Mesh& mesh, bool smooth) const;
};

}  // namespace platform
