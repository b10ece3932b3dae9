#pragma once

#include <memory>

#include "platform/devices/bitmap.h"
#include "platform/devices/draw_counts.h"

namespace platform {

// Draws what the running engine holds into the Window, at the size that the Screen gives. It must not outlive either.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // The world through the main camera, and then the canvases.
  DrawCounts Draw();
  // What was last drawn, until the window presents it.
  Bitmap ReadPixels() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace platform
