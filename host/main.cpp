#include <csignal>
#include <cstdlib>

#include "host/host.h"

int main(int argc, char** argv) {
  std::signal(SIGINT, SIG_DFL);  // a script starts its background jobs deaf to it, and SDL would leave them so
  return platform::CommandLine::Run(argc, argv, sandbar::Options::kUsage, [](platform::CommandLine& arguments) {
    sandbar::Host(sandbar::Options::From(arguments)).Run();
    return EXIT_SUCCESS;
  });
}
