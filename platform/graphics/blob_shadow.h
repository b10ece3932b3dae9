#pragma once

#include "platform/core/math.h"
#include "platform/core/roster.h"
#include "platform/scene/component.h"

namespace platform {

// A soft dark oval on the ground below its object, which turns and grows with the object.
class BlobShadow : public Component {
 public:
  Vec2 size{1};            // along the object's x and z
  float strength = 1;      // times the light's shadow
  float groundHeight = 0;  // in the world
  FIELDS(size, strength, groundHeight)

  void OnEnable() override { Roster<BlobShadow>::Join(this); }
  void OnDisable() override { Roster<BlobShadow>::Leave(this); }
};

}  // namespace platform
