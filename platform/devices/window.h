#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"

struct SDL_Window;

namespace platform {

// A window with a current OpenGL ES 3.0 context that has depth and stencil.
class Window {
 public:
  struct Options {
    std::string title{};
    glm::ivec2 size{540, 960};
    bool offscreen = false;  // nothing is shown, and no display is needed
  };

  // Throws StartError when there is no display or no such context.
  explicit Window(const Options& options);
  ~Window();

  // Reads "540x960". Throws StartError.
  static glm::ivec2 ParseSize(const std::string& text);

  // Tells the engine's Screen the size in pixels and the refresh rate.
  void DescribeToScreen() const;
  // In the units of mouse events, which may be larger than pixels.
  Vec2 PointerArea() const;
  // Obeys the Screen's settings and shows what was drawn.
  void Present();

 private:
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  bool Open(const Options& options);

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  void* _context = nullptr;
  int _swapInterval = -1;
};

}  // namespace platform
