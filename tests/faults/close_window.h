#pragma once

#include <string>

namespace sandbar {

// Does what a window manager does for the close button, to every window of an X display such as ":7".
void CloseWindows(const std::string& display);

}  // namespace sandbar
