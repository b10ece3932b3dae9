#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/roster.h"
#include "platform/scene/component.h"

namespace platform {

// A ribbon through points of the world that faces the camera.
class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;
  float width = 0.05f;
  Color color;
  FIELDS(positions, width, color)

  void OnEnable() override { Roster<LineRenderer>::Join(this); }
  void OnDisable() override { Roster<LineRenderer>::Leave(this); }
};

}  // namespace platform
