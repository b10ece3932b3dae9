#include "platform/devices/renderer.h"

#include "platform/core/screen.h"
#include "platform/devices/world_renderer.h"
#include "platform/devices/canvas_painter.h"

namespace platform {
namespace {

void Clear(Color color) {
  glColorMask(true, true, true, true);
  glDepthMask(true);
  glStencilMask(0xff);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

struct Renderer::Parts {
  WorldRenderer world;
  CanvasPainter canvases;
};

Renderer::Renderer() : _parts(std::make_unique<Parts>()) {}
Renderer::~Renderer() = default;

DrawCounts Renderer::Draw() {
  DrawCounts counts;
  const Camera* camera = Camera::Main();
  glViewport(0, 0, Screen::Current().width, Screen::Current().height);
  Clear(camera ? camera->background : Color{0, 0, 0});
  if (camera) {
    _parts->world.Draw(*camera, counts);
    _parts->canvases.DrawWorld(*camera, counts);
  }
  _parts->canvases.DrawScreen(counts);
  return counts;
}

Bitmap Renderer::ReadPixels() const {
  const Screen& screen = Screen::Current();
  Bitmap bitmap{screen.width, screen.height, std::vector<Rgba8>(screen.width * screen.height)};
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (Rgba8& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

}  // namespace platform
