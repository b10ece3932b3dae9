/*
 * Turns the command line into Options and fills in what it leaves out. From takes the arguments it
 * knows and rejects the rest before it asks for the default directories, since SDL_GetPrefPath
 * creates its folder.
 */
#include "host/options.h"

#include <SDL.h>

#include <memory>
#include <random>

#include "platform/core/errors.h"

namespace sandbar {
namespace {

std::string DefaultSaveDirectory() {
  // SDL allocates the path, so it must go back through SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "Sandbar"), SDL_free);
  if (!path) throw platform::StartError("There is no place to save progress in. Name one with --save DIR.");
  return path.get();
}

}  // namespace

Options Options::From(platform::CommandLine& arguments) {
  Options options;
  const std::optional<std::string> save = arguments.TakeValue("--save");
  const std::optional<std::string> content = arguments.TakeValue("--content");
  if (const auto size = arguments.TakeValue("--size")) options.window.size = platform::Window::ParseSize(*size);
  options.application.isDebugBuild = arguments.TakeFlag("--debug");
  arguments.RejectTheRest();

  options.application.saveDirectory = save ? *save : DefaultSaveDirectory();
  options.application.contentDirectory = content ? *content : platform::ContentBesideProgram();
  // Drawn anew at each start; no argument sets it.
  options.application.seed = std::random_device()();
  return options;
}

}  // namespace sandbar
