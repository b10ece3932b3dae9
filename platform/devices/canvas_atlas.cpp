/*
 * Draws sprites and glyphs when they are first asked for and packs them into one texture, on
 * shelves that fill from left to right and stack upwards. Maps remember where each entry went.
 * Once something does not fit, new entries get empty rectangles, which are remembered too, until
 * StartOverIfFull forgets everything.
 */
#include "platform/devices/canvas_atlas.h"

#include <algorithm>

#include "platform/canvas/font.h"

namespace platform {
namespace {

constexpr int kBorder = 1;  // transparent texels around an entry, where the filter reaches past it

Bitmap Blank(int width, int height) { return {width, height, std::vector<Rgba8>(width * height)}; }

Bitmap Bordered(const Bitmap& bitmap) {
  Bitmap bordered = Blank(bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(bitmap.pixels.begin() + y * bitmap.width, bitmap.width,
                bordered.pixels.begin() + (y + kBorder) * bordered.width + kBorder);
  }
  return bordered;
}

// The font's rows start at the top and a bitmap's at the bottom. Only alpha carries the field.
Bitmap AsAlpha(const Font::DistanceField& field) {
  Bitmap bitmap = Blank(field.width, field.height);
  for (int y = 0; y < field.height; ++y) {
    const int fromTop = field.height - 1 - y;
    for (int x = 0; x < field.width; ++x)
      bitmap.pixels[y * field.width + x].a = field.pixels[fromTop * field.width + x];
  }
  return bitmap;
}

}  // namespace

CanvasAtlas::CanvasAtlas() : _texture(Blank(kSize, kSize), GL_CLAMP_TO_EDGE, 1) {}

Rect CanvasAtlas::Picture(const Sprite& sprite, int longSide) {
  const auto [entry, isNew] = _pictures[sprite.Name()].try_emplace(longSide);
  if (isNew) {
    Bitmap bitmap = Bitmap::FromSvg(sprite.File(), longSide, longSide);
    bitmap.MultiplyByAlpha();
    entry->second = Place(bitmap);
  }
  return entry->second;
}

const CanvasAtlas::GlyphEntry& CanvasAtlas::Glyph(char32_t character) {
  const auto [entry, isNew] = _glyphs.try_emplace(character);
  if (isNew) {
    const Font::DistanceField field = Font::Current().Render(character);
    entry->second = {Place(AsAlpha(field)), Vec2(field.left, field.top - field.height)};
  }
  return entry->second;
}

// The old texels stay in the texture; each new entry overwrites its own area, border included.
void CanvasAtlas::StartOverIfFull() {
  if (!std::exchange(_isFull, false)) return;
  _pictures.clear();
  _glyphs.clear();
  _next = {0, 0};
  _shelfHeight = 0;
}

Rect CanvasAtlas::Place(const Bitmap& bitmap) {
  const Bitmap bordered = Bordered(bitmap);
  // At x = 2000 an entry 66 wide would end at 2066, past 2048, so a new shelf starts above the
  // tallest entry of the old one. The exchange also resets the height for the new shelf.
  if (_next.x + bordered.width > kSize) _next = {0, _next.y + std::exchange(_shelfHeight, 0)};
  // The flag sticks, so that even a small entry that would still fit is refused until the atlas
  // starts over.
  _isFull = _isFull || bordered.width > kSize || _next.y + bordered.height > kSize;
  if (_isFull) return {};

  _texture.Write(_next.x, _next.y, bordered);
  const Vec2 corner = _next + kBorder;
  _next.x += bordered.width;
  _shelfHeight = std::max(_shelfHeight, bordered.height);
  return {corner.x, corner.y, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}

}  // namespace platform
