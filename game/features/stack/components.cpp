/*
 * Measures an item's bounds from the first mesh renderer found in its hierarchy, leaving them
 * unchanged without one.
 */
#include "game/features/stack/components.h"

#include "game/utils/extensions.h"
#include "platform/graphics/mesh_renderer.h"

namespace sandbar {

void BoundsRef::ResetInEditor(SceneObject& object) {
  constexpr int kDecimals = 3;
  const MeshRenderer* renderer = nullptr;
  object.ForEachInHierarchy(
      true, [&](SceneObject& part) { renderer = renderer ? renderer : part.GetComponent<MeshRenderer>(); });
  if (!renderer) return;
  const Bounds drawn = renderer->WorldBounds();
  // The center is kept relative to the object, so it holds wherever the item stands.
  bounds = {Extensions::Round(drawn.center - object.Position(), kDecimals), Extensions::Round(drawn.size, kDecimals)};
}

}  // namespace sandbar
