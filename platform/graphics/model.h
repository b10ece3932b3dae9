#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/mesh.h"
#include "platform/graphics/shapes.h"

namespace platform {

// An asset put together from shapes: {"shapes": [...]}.
class Model {
 public:
  FIELDS(shapes)

  // Built at the first call, so that a run without a window never pays for it.
  const Mesh& GetMesh() const;

 private:
  std::vector<std::unique_ptr<Shape>> shapes;
  mutable std::optional<Mesh> _mesh;
};

}  // namespace platform
