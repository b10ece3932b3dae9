/*
 * Keeps one FreeType face open over the font file's bytes, and gives measures in ems and glyphs as
 * distance fields. The face has a single glyph slot that each Load overwrites, so what is needed
 * from it must be copied out before the next one.
 */
#include "platform/canvas/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <string>

#include "platform/content/content_file.h"
#include "platform/core/errors.h"

namespace platform {
namespace {

const std::string kFile = "fonts/Quicksand-Bold.ttf";
constexpr char32_t kFirstPrintable = U' ';
constexpr char32_t kLastPrintable = U'~';

float ToEms(FT_Pos sixtyFourthsOfPixels) { return sixtyFourthsOfPixels / 64.0f / Font::kFieldEm; }

}  // namespace

struct Font::Face {
  // Frees the face along with the library. This body runs before `bytes` is destroyed, which the
  // face reads from until then.
  ~Face() { FT_Done_FreeType(library); }

  // Null when the font cannot give it.
  FT_GlyphSlot Load(char32_t character) const {
    return FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 ? face->glyph : nullptr;
  }

  std::string bytes = ReadContentFile(kFile);
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Font::Font() : _face(std::make_unique<Face>()) {
  const auto* bytes = reinterpret_cast<const FT_Byte*>(_face->bytes.data());
  // Each call gives nonzero on failure and the first failure ends the chain. The H comes last
  // because its glyph must still be in the slot for the capital height.
  if (FT_Init_FreeType(&_face->library) ||
      FT_New_Memory_Face(_face->library, bytes, _face->bytes.size(), 0, &_face->face) ||
      FT_Set_Pixel_Sizes(_face->face, 0, kFieldEm) || !_face->Load(U'H')) {
    throw ContentError(kFile + ": it is not a font");
  }
  _capitalHeight = ToEms(_face->face->glyph->metrics.height);
  // "bsdf" is the renderer that works from bitmaps, the one that Render uses.
  FT_Property_Set(_face->library, "bsdf", "spread", &kFieldSpread);
  // Measured now, so that a new digit in a running game allocates nothing.
  for (char32_t character = kFirstPrintable; character <= kLastPrintable; ++character) Advance(character);
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
  // A character that fails to load keeps the advance 0 and is not tried again.
  const auto [entry, isNew] = _advances.try_emplace(character, 0.0f);
  if (const FT_GlyphSlot glyph = isNew ? _face->Load(character) : nullptr) entry->second = ToEms(glyph->advance.x);
  return entry->second;
}

Font::DistanceField Font::Render(char32_t character) {
  // By way of a bitmap, since a field made straight from the outlines shows seams where they overlap.
  const FT_GlyphSlot glyph = _face->Load(character);
  // A space has no outline: its field is empty, though it still has an advance.
  if (!glyph || glyph->outline.n_points == 0) return {};
  // The first pass turns the outline into a bitmap in the slot, the second turns that into the
  // field.
  if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) || FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF)) return {};

  const FT_Bitmap& bitmap = glyph->bitmap;
  DistanceField field{int(bitmap.width), int(bitmap.rows), glyph->bitmap_left, glyph->bitmap_top, {}};
  for (int y = 0; y < field.height; ++y) {
    // Copied row by row, as the pitch may be wider than the row.
    const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    field.pixels.insert(field.pixels.end(), row, row + field.width);
  }
  return field;
}

}  // namespace platform
