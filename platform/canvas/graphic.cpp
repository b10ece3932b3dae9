/*
 * Works out what a graphic takes from the objects around it: its rectangle and material, both kept
 * after first use, and its alpha, multiplied afresh up the parents at each call.
 */
#include "platform/canvas/graphic.h"

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/mask.h"

namespace platform {

RectTransform& Graphic::Rectangle() const {
  if (!_rectangle) _rectangle = Object().GetComponent<RectTransform>();
  return *_rectangle;
}

float Graphic::InheritedAlpha() const {
  float alpha = 1;
  for (const SceneObject* above = &Object(); above; above = above->Parent()) alpha *= CanvasGroup::AlphaOf(*above);
  return alpha;
}

const CanvasMaterial& Graphic::MaterialForRendering() {
  if (_material) return *_material;
  CanvasMaterial material;
  if (const uint8_t masks = maskable ? Mask::BitsOfDepth(Mask::StencilDepth(Object())) : 0) {
    // Draws only where the bits of all the masks above are set, and leaves the stencil as it is.
    material = {.reference = masks, .comparison = StencilComparison::Equal, .readMask = masks, .writeMask = 0};
  }
  // Each modifier receives what the one before it returned.
  Object().ForEachComponent<IMaterialModifier>(
      [&](auto& modifier) { material = modifier.GetModifiedMaterial(material); });
  return _material.emplace(material);
}

void Graphic::AfterRead(const Reader& reader) { RequireBeside<RectTransform>(reader); }

}  // namespace platform
