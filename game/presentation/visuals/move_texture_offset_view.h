#pragma once

#include <string>
#include <vector>

#include "framework/core/kn_view.h"
#include "game/sandbar.h"
#include "platform/graphics/mesh_renderer.h"

namespace sandbar {

struct MoveTextureData {
  std::string name;  // of the texture's property
  Vec2 moveSpeed;    // repeats a second
  FIELDS(name, moveSpeed)

  int TexturePropertyID() const { return _id; }
  void AfterRead(const Reader&) { _id = Material::PropertyToID(name); }

 private:
  int _id = 0;
};

// Scrolls the textures of its object's material, for everything that shares that.
class MoveTextureOffsetView final : public KNView {
 public:
  std::vector<MoveTextureData> moveTexturesData;
  FIELDS(moveTexturesData)

  void OnFrame() override;

 private:
  Handle<MeshRenderer> _renderer;
};

}  // namespace sandbar
