/*
 * Carries pictures between SDL surfaces and bitmaps: an SVG is drawn into a surface and copied in,
 * and a bitmap is copied out to be saved as a PNG. Both ways turn the rows over, because the two
 * sides count them from opposite ends. Failures leave as exceptions.
 */
#include "platform/devices/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "platform/content/content_file.h"
#include "platform/core/errors.h"

namespace platform {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// SDL counts rows from the top.
void* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

}  // namespace

Bitmap Bitmap::FromSvg(const std::string& file, int width, int height) {
  const std::string text = ReadContentFile(file);
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  const SdlSurface drawn(source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr);
  if (source) SDL_RWclose(source);
  if (!drawn || drawn->w < 1 || drawn->h < 1) throw ContentError(file + ": it is not an SVG picture");

  Bitmap bitmap{drawn->w, drawn->h, std::vector<Rgba8>(drawn->w * drawn->h)};
  // Rows go one at a time, since their order changes and SDL's pitch may be wider than a row's
  // pixels.
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&bitmap.pixels[y * bitmap.width], RowFromBottom(*drawn, y), bitmap.width * sizeof(Rgba8));
  }
  return bitmap;
}

void Bitmap::MultiplyByAlpha() {
  for (Rgba8& pixel : pixels) {
    // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, not 384 / 255 = 1. A
    // second call would darken the colours again.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

void Bitmap::WritePng(const std::string& path) const {
  const SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; surface && y < height; ++y) {
    std::memcpy(RowFromBottom(*surface, y), &pixels[y * width], width * sizeof(Rgba8));
  }
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw StartError("Cannot write the picture " + path + ": " + SDL_GetError());
  }
}

}  // namespace platform
