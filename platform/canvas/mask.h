#pragma once

#include "platform/canvas/canvas_material.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Confines the graphics below its object to the shape of the graphic on it. Each level of masks takes one bit of the
// stencil buffer.
class Mask : public Component, public IMaterialModifier {
 public:
  bool showMaskGraphic = false;
  FIELDS(showMaskGraphic)

  // How many working masks lie above the object, up to the top of its canvas.
  static int StencilDepth(const SceneObject& object);
  // The stencil value inside all of so many masks.
  static uint8_t BitsOfDepth(int depth) { return depth < 8 ? (1 << depth) - 1 : 255; }

  CanvasMaterial GetModifiedMaterial(const CanvasMaterial& base) override;
  void AfterRead(const Reader& reader);
  void OnEnable() override { RebuildMaterials(); }
  void OnDisable() override { RebuildMaterials(); }

 private:
  void RebuildMaterials();
};

}  // namespace platform
