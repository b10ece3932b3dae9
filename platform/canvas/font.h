#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/per_engine.h"

namespace platform {

// The game's one typeface. Measures are in ems.
class Font {
 public:
  static constexpr int kFieldEm = 64;      // pixels of a distance field per em
  static constexpr int kFieldSpread = 14;  // pixels that a field reaches to either side of the outline

  // Signed distances to a glyph's outline, top row first: 128 lies on it, 255 a whole spread inside.
  struct DistanceField {
    int width = 0, height = 0;
    int left = 0, top = 0;  // of its first pixel, from the pen on the baseline
    std::vector<uint8_t> pixels;
  };

  // Throws ContentError when the font file is missing or broken.
  Font();
  ~Font();
  static Font& Current() { return PerEngine<Font>(); }

  float Advance(char32_t character);
  float CapitalHeight() const { return _capitalHeight; }
  DistanceField Render(char32_t character);

 private:
  struct Face;

  std::unique_ptr<Face> _face;
  float _capitalHeight = 0;
  std::map<char32_t, float> _advances;
};

}  // namespace platform
