#include <csignal>
#include <cstdlib>

#include "host/host.h"

int main(int argc, char** argv) {
  std::signal(SIGINT, SIG_DFL);   // a script starts its background jobs deaf to it, and SDL would leave them so
  std::signal(SIGXFSZ, SIG_IGN);  // a save that meets a limit on file size is a failed write, and no reason to die
  return platform::CommandLine::Run(argc, argv, sandbar::Options::kUsage, [](platform::CommandLine& arguments) {
    sandbar::Host(sandbar::Options::From(arguments)).Run();
    return EXIT_SUCCESS;
  });
}
