/*
 * The settings that Host starts from, one part for its engine and one for its window, both filled
 * from the command line.
 */
#pragma once

#include "platform/core/application.h"
#include "platform/core/command_line.h"
#include "platform/devices/window.h"

namespace sandbar {

struct Options {
  static constexpr const char* kUsage = "sandbar [--save DIR] [--content DIR] [--size WxH] [--debug]";

  // Throws StartError.
  static Options From(platform::CommandLine& arguments);

  platform::Application application;
  platform::Window::Options window{.title = "Sandbar"};
};

}  // namespace sandbar
