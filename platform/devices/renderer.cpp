/*
 * Draws a frame in a fixed order: the world and its canvases into a multisampled target, which is
 * resolved to the window, and then the screen canvases straight onto that. One DrawCounts passes
 * through all the steps. Without a main camera the world is plain black, and the screen canvases
 * are still drawn.
 */
#include "platform/devices/renderer.h"

#include <optional>

#include "platform/core/screen.h"
#include "platform/devices/canvas_painter.h"
#include "platform/devices/world_renderer.h"

namespace platform {
namespace {

// Clears depth and stencil, and with a background the colour too.
void Clear(std::optional<Color> background = {}) {
  // The write masks limit glClear too, so a mask left closed by earlier drawing would keep old
  // values in the buffers.
  glColorMask(true, true, true, true);
  glDepthMask(true);
  glStencilMask(0xff);
  if (background) glClearColor(background->r, background->g, background->b, 1);
  glClear((background ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

struct Renderer::Parts {
  std::optional<gl::MultisampleTarget> worldTarget;
  WorldRenderer world;
  CanvasPainter canvases;
};

Renderer::Renderer() : _parts(std::make_unique<Parts>()) {}
Renderer::~Renderer() = default;

DrawCounts Renderer::Draw() {
  const glm::ivec2 size = glm::max(glm::ivec2(Screen::Current().Size()), 1);
  auto& target = _parts->worldTarget;
  // The target is kept between frames and remade only when the size changes, which is at least 1
  // by 1.
  if (!target || target->Size() != size) target.emplace(size);
  glViewport(0, 0, size.x, size.y);

  DrawCounts counts;
  const Camera* camera = Camera::Main();
  target->Bind();
  Clear(camera ? camera->background : Color{0, 0, 0});
  if (camera) {
    const bool seenThrough = _parts->world.Draw(*camera, counts);
    _parts->canvases.DrawWorld(*camera, counts, seenThrough);
  }
  target->Resolve();

  // Screen canvases smooth their own edges, and would cost more with several samples.
  Clear();
  _parts->canvases.DrawScreen(counts);
  return counts;
}

Bitmap Renderer::ReadPixels() const {
  const Screen& screen = Screen::Current();
  Bitmap bitmap{screen.width, screen.height, std::vector<Rgba8>(screen.width * screen.height)};
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // Makes the picture opaque, whatever alpha the framebuffer held.
  for (Rgba8& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

}  // namespace platform
