#pragma once

#include "platform/canvas/sprite.h"
#include "platform/core/roster.h"
#include "platform/scene/component.h"

namespace platform {

// Draws a sprite in the world without a canvas: centred on its object, in that object's x-y plane.
class SpriteRenderer : public Component {
 public:
  Asset<Sprite> sprite;
  Color color;
  Vec2 size{1};             // world units
  bool drawnOnTop = false;  // nothing in the world hides it
  FIELDS(sprite, color, size, drawnOnTop)

  void OnEnable() override { Roster<SpriteRenderer>::Join(this); }
  void OnDisable() override { Roster<SpriteRenderer>::Leave(this); }
};

}  // namespace platform
