#pragma once

#include <vector>

#include "platform/devices/canvas_mesh.h"

namespace platform {

// Draws canvases and sprite renderers over what is in the framebuffer, whose stencil must be clear.
class CanvasPainter {
 public:
  CanvasPainter();

  // Those in the world: first what the depth buffer may hide, and then what is drawn on top.
  void DrawWorld(const Camera& camera, DrawCounts& counts);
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
    float depth = 0;  // in front of the camera
    size_t arrival = 0;
  };

  void FindVisibleInWorld(const Mat4& toClip);
  void SortVisible();
  // Draws the mesh, and empties it.
  void Flush(const Mat4& toClip, bool testsDepth, DrawCounts& counts);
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
