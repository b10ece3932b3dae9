#pragma once

#include <optional>
#include <vector>

#include "platform/devices/canvas_mesh.h"

namespace platform {

// Draws canvases and sprite renderers over what is in the framebuffer.
class CanvasPainter {
 public:
  // How strongly what is drawn on top covers a mesh that is seen through.
  static constexpr float kOverSeenThrough = 0.35f;

  CanvasPainter();

  // Those in the world, over a stencil that is odd where a mesh that is seen through shows and 0 elsewhere: first what
  // the depth buffer may hide, then, faded, the hidden parts of those that are seen through, and then what is drawn on
  // top. Neither of the last two covers much of a mesh that is seen through, which `seenThrough` says there is. They
  // should hold no masks.
  void DrawWorld(const Camera& camera, DrawCounts& counts, bool seenThrough = false);
  // Those on the screen, over a clear stencil.
  void DrawScreen(DrawCounts& counts);

 private:
  struct Shader {
    explicit Shader(std::string_view variant);

    gl::Program program;
    GLint toClip;
  };

  // One of the two is set.
  struct Visible {
    const Canvas* canvas;
    const SpriteRenderer* sprite;
    bool drawnOnTop = false;
    int sortingOrder = 0;
    float seenThrough = 0;
    float depth = 0;  // in front of the camera
    size_t arrival = 0;
  };

  void FindVisibleInWorld(const Mat4& toClip);
  void SortVisible();
  // Draws the mesh where the depth test passes, GL_ALWAYS for no test, and empties it. With a `stencil`, what holds no
  // mask is drawn only where the stencil's lowest bit has that value.
  void Flush(const Mat4& toClip, GLenum depthTest, DrawCounts& counts, std::optional<uint8_t> stencil = {});
  const Shader& ShaderFor(const CanvasMesh::Batch& batch) const;

  CanvasAtlas _atlas;
  CanvasMesh _mesh{_atlas};
  gl::TriangleStream _stream;
  Shader _general{""};
  Shader _plain{"#define PLAIN\n"};
  Shader _cutOut{"#define CUT_OUT\n"};
  std::vector<Visible> _visible;
};

}  // namespace platform
