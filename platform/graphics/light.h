#pragma once

#include "platform/core/math.h"
#include "platform/core/roster.h"
#include "platform/scene/component.h"

namespace platform {

// The sun, which shines along its object's +z, and the soft light from all round. The last one enabled lights the
// world.
class Light : public Component {
 public:
  Color color{0.36f, 0.31f, 0.2f};
  Color skyColor{0.72f, 0.76f, 0.84f};     // on faces that look up
  Color groundColor{0.76f, 0.69f, 0.68f};  // on faces that look down
  Color shadowColor{0.3f, 0.22f, 0.34f, 0.21f};
  FIELDS(color, skyColor, groundColor, shadowColor)

  void OnEnable() override { Roster<Light>::Join(this); }
  void OnDisable() override { Roster<Light>::Leave(this); }
};

}  // namespace platform
