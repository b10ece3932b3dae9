#pragma once

#include "platform/canvas/graphic.h"
#include "platform/canvas/sprite.h"

namespace platform {

// How much of an image shows: all, a part from the left, or a sector clockwise from the top.
NAMED_ENUM(FillMethod, None, Horizontal, Radial)

// A sprite, as large as fits without stretching, or else a rounded rectangle. Lengths are canvas units. The alpha of
// `color` fades all of the image.
class Image : public Graphic {
 public:
  Asset<Sprite> sprite;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;  // from 0 to 1

  // Without a sprite:
  float cornerRadius = 0;            // half the size or more makes a disc
  float ringWidth = 0;               // above 0, only a band this wide along the edge is drawn
  std::optional<Color> bottomColor;  // `color` is then that of the top
  float outlineWidth = 0;            // inward from the edge
  Color outlineColor;
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0};
  float shadowSoftness = 0;  // the width of its blurred edge

  FIELDS_AFTER(Graphic, sprite, fillMethod, fillAmount, cornerRadius, ringWidth, bottomColor, outlineWidth,
               outlineColor, shadowColor, shadowOffset, shadowSoftness)
};

}  // namespace platform
