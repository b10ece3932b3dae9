/*
 * Asks the top-level windows of a display to close by sending each the WM_DELETE_WINDOW message,
 * which leaves the program behind a window to end in its own way. A display that cannot be opened
 * throws.
 */
#include "tests/faults/close_window.h"

#include <X11/Xlib.h>

#include <span>
#include <stdexcept>

namespace sandbar {

void CloseWindows(const std::string& displayName) {
  Display* display = XOpenDisplay(displayName.c_str());
  if (!display) throw std::runtime_error("Cannot open the display " + displayName);
  Window root, parent, *windows = nullptr;
  unsigned count = 0;
  XGrabServer(display);  // so that the first window to close does not take the others with it
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
  for (const Window window : std::span(windows, count)) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
  }
  XFree(windows);
  // Sends off the queued messages, and ends the grab along with the connection.
  XCloseDisplay(display);
}

}  // namespace sandbar
