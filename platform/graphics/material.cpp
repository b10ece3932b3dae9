/*
 * Checks materials as they are read, and finds their textures by the hash of the property name, so
 * that callers can keep a number instead of a string.
 */
#include "platform/graphics/material.h"

#include "platform/content/content_file.h"
#include "platform/core/name_hash.h"

namespace platform {

void MaterialTexture::AfterRead(const Reader& reader) const {
  RequireContentFile(reader, "image", image + ".svg", "there is no picture called \"" + image + "\"");
}

void Material::AfterRead(const Reader& reader) const {
  reader.Require(textures.size() <= kMostTextures, "textures", "there may be two at most");
}

int Material::PropertyToID(std::string_view name) { return NameHash(name); }

Vec2 Material::GetTextureOffset(int propertyId) const {
  for (const MaterialTexture& texture : textures) {
    if (PropertyToID(texture.name) == propertyId) return texture.offset;
  }
  return Vec2(0);
}

void Material::SetTextureOffset(int propertyId, Vec2 offset) {
  // Goes on after a match, so textures that share a name move together, while GetTextureOffset
  // reports the first.
  for (MaterialTexture& texture : textures) {
    if (PropertyToID(texture.name) == propertyId) texture.offset = offset;
  }
}

}  // namespace platform
