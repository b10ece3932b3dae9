/*
 * Opens an SDL window with an OpenGL ES context and links it to the engine's Screen. Video starts
 * SDL's video subsystem before the window is made and, as the earlier member, stops it after the
 * window is gone. DescribeToScreen writes the size and refresh rate to the Screen, and Present
 * reads the settings back from it before it swaps.
 */
#include "platform/devices/window.h"

#include <SDL.h>

#include <charconv>
#include <string_view>

#include "platform/core/errors.h"
#include "platform/core/screen.h"

namespace platform {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// 0 when the text is not a side.
int ParseSide(std::string_view text) {
  // Stays 0 when the text has no number or one too large for an int, and the range check then
  // refuses it.
  int side = 0;
  const bool whole = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
  return whole && side >= kSmallestSide && side <= kLargestSide ? side : 0;
}

}  // namespace

Window::Video::Video(bool offscreen) {
  // An environment variable beats a hint of normal priority, hence the override.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                          SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");  // they become events, which only a host reads
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // Left to itself, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for is taken even if it shows nothing. Otherwise such a driver is
    // stopped here, since no destructor runs after a constructor that throws.
    if ((asked && *asked) || (driver != "offscreen" && driver != "dummy")) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  throw StartError("There is no display to open a window on.");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const Options& options) : _video(options.offscreen), _window(nullptr, SDL_DestroyWindow) {
  if (!Open(options)) {
    throw StartError(std::string("Cannot open a window with OpenGL ES 3.0: ") + SDL_GetError());
  }
}

// Runs before the members are destroyed, so the context goes while its window still exists.
Window::~Window() { SDL_GL_DeleteContext(_context); }

bool Window::Open(const Options& options) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                 options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!_window) return false;
  SDL_SetWindowMinimumSize(_window.get(), kSmallestSide, kSmallestSide);
  _context = SDL_GL_CreateContext(_window.get());
  return _context != nullptr;
}

glm::ivec2 Window::ParseSize(const std::string& text) {
  const size_t cross = text.find('x');
  // Without an "x", cross + 1 wraps round to 0, so substr stays in range and the check below
  // reports the text.
  const glm::ivec2 size(ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1)));
  if (cross == std::string::npos || size.x == 0 || size.y == 0) {
    throw StartError("\"" + text + "\" is not a size: write it like 540x960, with sides from 64 to 8192.");
  }
  return size;
}

void Window::DescribeToScreen() const {
  Screen& screen = Screen::Current();
  SDL_GL_GetDrawableSize(_window.get(), &screen.width, &screen.height);
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
  screen.refreshRate = mode.refresh_rate;
}

Vec2 Window::PointerArea() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

void Window::Present() {
  const Screen& screen = Screen::Current();
  // Stores the new count and compares the old one, so SDL is told only of changes.
  if (std::exchange(_swapInterval, screen.vSyncCount) != screen.vSyncCount) SDL_GL_SetSwapInterval(_swapInterval);
  screen.neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  SDL_GL_SwapWindow(_window.get());
}

}  // namespace platform
