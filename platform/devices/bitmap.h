#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

// A colour as a GPU takes it.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Rgba8 From(const Color& color) {
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  bool operator==(const Rgba8&) const = default;
};

struct Bitmap {
  int width = 0, height = 0;
  std::vector<Rgba8> pixels;  // rows from the bottom up, as the screen and textures count them

  // Draws an SVG file of the content as large as fits the size. Throws ContentError.
  static Bitmap FromSvg(const std::string& file, int width, int height);

  Rgba8 At(int x, int y) const { return pixels.at(y * width + x); }
  void MultiplyByAlpha();
  // Throws StartError when the file cannot be written.
  void WritePng(const std::string& path) const;
};

}  // namespace platform
