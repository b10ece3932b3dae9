#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/reader.h"

namespace platform {

// A repeating picture on a material.
struct MaterialTexture {
  std::string name;   // of its property
  std::string image;  // an SVG file of the content, without the extension
  Vec2 tiling{1};     // repeats to a unit
  Vec2 offset{0};     // in repeats
  FIELDS(name, image, tiling, offset)
  void AfterRead(const Reader& reader) const;
};

// How a mesh is painted. On an opaque material the textures are laid over the mesh's colours, as strongly as those
// colours' alpha says; on a transparent one they are multiplied by them.
struct Material {
  static constexpr size_t kMostTextures = 2;

  bool lit = true;
  bool transparent = false;
  std::vector<MaterialTexture> textures;
  FIELDS(lit, transparent, textures)
  void AfterRead(const Reader& reader) const;

  static int PropertyToID(std::string_view name);
  // A property that the material lacks reads as zero, and setting it does nothing.
  Vec2 GetTextureOffset(int propertyId) const;
  void SetTextureOffset(int propertyId, Vec2 offset);
};

}  // namespace platform
