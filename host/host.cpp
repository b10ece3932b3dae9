/*
 * Drives the engine from the desktop's event queue and clock. Run alternates between emptying the
 * queue and either one frame or one short sleep, until a quit event has been handled. Events set
 * three flags, for lost focus, for a minimised window and for quitting, and any of them pauses
 * engine and audio together through SetPaused. A quit therefore leaves both paused before Run
 * returns.
 */
#include "host/host.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "game/root/start_game.h"
#include "host/pointer_events.h"
#include "platform/canvas/touches.h"
#include "platform/core/screen.h"

namespace sandbar {
namespace {

using platform::Screen;

constexpr int kFallbackFrameRate = 60;
constexpr int kPausedWakeMilliseconds = 250;  // the console and signals wait no longer than this

// The result is above zero whatever the screen reports, because SleepUntilNextFrame divides by it.
int FrameRate() {
  const Screen& screen = Screen::Current();
  if (screen.targetFrameRate > 0) return screen.targetFrameRate;
  return screen.refreshRate > 0 ? screen.refreshRate : kFallbackFrameRate;
}

}  // namespace

Host::Host(const Options& options) : _window(options.window), _engine(options.application) {
  // Otherwise SDL would also turn touches into mouse events, and ReportAsTouch would report one
  // finger twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (options.application.isDebugBuild) _console.emplace();
  _window.DescribeToScreen();
  StartGame();
}

void Host::Run() {
  for (HandleEvents(); !_quitting; HandleEvents()) {
    if (_console) _console->Update();
    _engine.IsPaused() ? SleepWhilePaused() : RunFrame();
  }
}

void Host::RunFrame() {
  const Clock::time_point now = Clock::now();
  _engine.Frame(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count());
  _audio.Update();
  Show();
  SleepUntilNextFrame();
}

void Host::Show() {
  _renderer.Draw();
  _window.Present();
}

// A late frame moves the schedule: hurrying to catch up would only stutter.
void Host::SleepUntilNextFrame() {
  _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / FrameRate(), Clock::now());
  std::this_thread::sleep_until(_nextFrame);
}

void Host::SleepWhilePaused() {
  // Without an event to fill, SDL leaves the one that woke it in the queue, where HandleEvents
  // finds it.
  SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
  // Keeps the time spent paused out of the first frame's delta afterwards.
  _lastFrame = Clock::now();
}

void Host::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    Handle(event);
    // Done after each event, not after the whole queue, because Handle drops pointer events by the
    // current pause state.
    SetPaused(_lostFocus || _minimised || _quitting);
  }
}

void Host::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // also for SIGINT and SIGTERM
      _quitting = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    default:
      if (!_engine.IsPaused()) ReportAsTouch(event, _window.PointerArea());
  }
}

void Host::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      _lostFocus = event.event == SDL_WINDOWEVENT_FOCUS_LOST;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      _minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      _minimised = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      _window.DescribeToScreen();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // No frames are drawn during a pause, so an uncovered window needs the picture drawn again
      // here.
      if (_engine.IsPaused() && !_minimised) Show();
      break;
  }
}

void Host::SetPaused(bool paused) {
  if (paused == _engine.IsPaused()) return;
  // While paused, Handle passes no pointer events on, so the release of a touch held now would not
  // arrive.
  if (paused) platform::Touches::CancelAll();
  _engine.SetPaused(paused);
  _audio.SetPaused(paused);
}

}  // namespace sandbar
