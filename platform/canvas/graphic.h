#pragma once

#include <optional>

#include "platform/canvas/canvas_material.h"
#include "platform/canvas/rect_transform.h"

namespace platform {

// What a graphic hands to the drawing, besides its shape.
struct CanvasRenderer {
  Color color;                                // multiplies the graphic's own
  std::optional<CanvasMaterial> popMaterial;  // the graphic is drawn again with it, after its children
};

// Something that a canvas draws in a rectangle. Its object needs a RectTransform, and has one graphic at most.
class Graphic : public Component {
 public:
  Color color;
  bool blocksTouches = true;
  bool maskable = true;  // the masks above it apply to it
  FIELDS(color, blocksTouches, maskable)

  RectTransform& Rectangle() const;
  CanvasRenderer& Renderer() { return _renderer; }
  // The product of the alphas of the canvas groups on and above its object.
  float InheritedAlpha() const;

  const CanvasMaterial& MaterialForRendering();
  void SetMaterialDirty() { _material.reset(); }

  void AfterRead(const Reader& reader);
  void OnEnable() override { SetMaterialDirty(); }

 private:
  mutable Handle<RectTransform> _rectangle;
  CanvasRenderer _renderer;
  std::optional<CanvasMaterial> _material;
};

}  // namespace platform
