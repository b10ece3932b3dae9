#pragma once

#include <chrono>
#include <optional>

#include "host/options.h"
#include "platform/devices/audio_device.h"
#include "platform/devices/console_terminal.h"
#include "platform/devices/renderer.h"
#include "platform/devices/rumble_device.h"
#include "platform/engine.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace sandbar {

// Runs the engine in a desktop window, by the wall clock.
class Host {
 public:
  explicit Host(const Options& options);

  // Returns once the window is closed or the process is asked to end, with the game paused.
  void Run();

 private:
  using Clock = std::chrono::steady_clock;

  void RunFrame();
  void Show();
  void SleepUntilNextFrame();
  void SleepWhilePaused();
  void HandleEvents();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void SetPaused(bool paused);

  platform::Window _window;
  platform::Engine _engine;
  platform::Renderer _renderer;
  platform::AudioDevice _audio;
  platform::RumbleDevice _rumble;
  std::optional<platform::ConsoleTerminal> _console;

  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _nextFrame = _lastFrame;
  bool _lostFocus = false;  // never having had it is no pause: without a window manager nobody gives it
  bool _minimised = false;
  bool _quitting = false;
};

}  // namespace sandbar
