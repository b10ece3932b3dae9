/*
 * Translates SDL's mouse and finger events into one stream of touches, with positions in screen
 * pixels counted from the bottom left.
 */
#include "host/pointer_events.h"

#include <SDL.h>

#include "platform/canvas/touches.h"
#include "platform/core/screen.h"

namespace sandbar {
namespace {

using platform::Touches;
using platform::Vec2;

constexpr int kMouse = -1;  // no finger has this number

// `point` runs from (0, 0) at the window's top left to (1, 1).
Vec2 ToScreen(Vec2 point) { return Vec2(point.x, 1 - point.y) * platform::Screen::Current().Size(); }

void ReportFinger(auto report, const SDL_TouchFingerEvent& finger) {
  // The mask cuts SDL's 64-bit number to its low 31 bits, so it is never negative and can't equal
  // kMouse.
  report(ToScreen({finger.x, finger.y}), static_cast<int>(finger.fingerId & SDL_MAX_SINT32));
}

}  // namespace

void ReportAsTouch(const SDL_Event& event, Vec2 pointerArea) {
  const auto reportMouse = [&](auto report, const auto& mouse) {
    // Mouse positions come in window units, fingers already from 0 to 1: x = 400 in an area 800
    // wide becomes 0.5.
    report(ToScreen(Vec2(mouse.x, mouse.y) / pointerArea), kMouse);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return reportMouse(event.button.state == SDL_PRESSED ? Touches::Down : Touches::Up, event.button);
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, as a finger has no way to hover.
      if (event.motion.state & SDL_BUTTON_LMASK) reportMouse(Touches::Move, event.motion);
      return;
    case SDL_FINGERDOWN:
      return ReportFinger(Touches::Down, event.tfinger);
    case SDL_FINGERMOTION:
      return ReportFinger(Touches::Move, event.tfinger);
    case SDL_FINGERUP:
      return ReportFinger(Touches::Up, event.tfinger);
  }
}

}  // namespace sandbar
