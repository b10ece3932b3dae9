/*
 * Works out the stencil materials that confine drawing to a mask's shape. The depth of enabled
 * masks above the object decides which bits are already set and which one this mask adds.
 */
#include "platform/canvas/mask.h"

#include "platform/canvas/graphic.h"

namespace platform {

int Mask::StencilDepth(const SceneObject& object) {
  int depth = 0;
  // The walk starts at the parent, so a mask on the object itself is not counted.
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    const auto* mask = above->GetComponent<Mask>();
    if (mask && mask->IsActiveAndEnabled()) ++depth;
  }
  return depth;
}

CanvasMaterial Mask::GetModifiedMaterial(const CanvasMaterial& base) {
  auto& popMaterial = NotNull(Object().GetComponent<Graphic>()).Renderer().popMaterial;
  // Reset before the early return, or a disabled mask would leave its old one behind.
  popMaterial.reset();
  if (!IsActiveAndEnabled()) return base;

  const int depth = StencilDepth(Object());
  // At depth 2, outer is 3 and inner is 7, so this mask's own bit is 4.
  const uint8_t outer = BitsOfDepth(depth);
  const uint8_t inner = BitsOfDepth(depth + 1);
  // Drawn after the children, it puts outer back in place of inner, which takes this mask's bit
  // out again.
  popMaterial = {outer, StencilOperation::Replace, StencilComparison::Equal, false, outer, inner};
  return {inner, StencilOperation::Replace, StencilComparison::Equal, showMaskGraphic, outer, inner};
}

void Mask::AfterRead(const Reader& reader) { RequireBeside<Graphic>(reader); }

void Mask::RebuildMaterials() {
  Object().ForEachInHierarchy(true, [](SceneObject& object) {
    if (auto* graphic = object.GetComponent<Graphic>()) graphic->SetMaterialDirty();
  });
}

}  // namespace platform
