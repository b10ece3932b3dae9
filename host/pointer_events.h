#pragma once

#include "platform/core/math.h"

union SDL_Event;

namespace sandbar {

// Passes an event of a finger or of the left mouse button on to the engine's Touches, and ignores any other.
// `pointerArea` is the window's size in the mouse's units.
void ReportAsTouch(const SDL_Event& event, platform::Vec2 pointerArea);

}  // namespace sandbar
