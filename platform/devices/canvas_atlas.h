#pragma once

#include <map>
#include <string>

#include "platform/canvas/sprite.h"
#include "platform/devices/gl.h"

namespace platform {

// The one texture that holds every sprite and glyph in use. Each is drawn into it when it is first asked for; a sprite
// at each size that it is shown at, so that it is crisp without mipmaps. Rectangles are in texels.
class CanvasAtlas {
 public:
  static constexpr int kSize = 2048;

  struct GlyphEntry {
    Rect texels;         // their alpha is the font's distance field
    Vec2 cornerFromPen;  // to the bottom left of `texels`
  };

  CanvasAtlas();

  // Both give an empty rectangle while the atlas is full.
  Rect Picture(const Sprite& sprite, int longSide);
  const GlyphEntry& Glyph(char32_t character);

  // Resizing the window leaves sizes behind that nothing uses. Call it only while nothing refers to an entry.
  void StartOverIfFull();
  void Bind() const { _texture.Bind(); }

 private:
  Rect Place(const Bitmap& bitmap);

  gl::Texture _texture;
  std::map<std::string, std::map<int, Rect>> _pictures;  // by name and size
  std::map<char32_t, GlyphEntry> _glyphs;
  glm::ivec2 _next{0};  // on the shelf that is being filled
  int _shelfHeight = 0;
  bool _isFull = false;
};

}  // namespace platform
