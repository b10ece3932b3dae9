/*
 * Moves each listed texture by its speed times the frame's time, on the renderer's own material.
 */
#include "game/presentation/visuals/move_texture_offset_view.h"

#include <cmath>

#include "platform/core/time.h"

namespace sandbar {

void MoveTextureOffsetView::OnFrame() {
  if (!_renderer) _renderer = Object().GetComponent<MeshRenderer>();
  Material& material = *_renderer->material;
  for (const MoveTextureData& texture : moveTexturesData) {
    const Vec2 offset = material.GetTextureOffset(texture.TexturePropertyID()) + texture.moveSpeed * Time::Delta();
    // Only the fraction is kept, so the offset stays small: 0.98 + 0.05 is stored as 0.03. A
    // negative speed keeps it between -1 and 0.
    material.SetTextureOffset(texture.TexturePropertyID(), {std::fmod(offset.x, 1.0f), std::fmod(offset.y, 1.0f)});
  }
}

}  // namespace sandbar
