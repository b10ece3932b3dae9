#include <cstdlib>

#include "host/host.h"

int main(int argc, char** argv) {
  return platform::CommandLine::Run(argc, argv, sandbar::Options::kUsage, [](platform::CommandLine& arguments) {
    sandbar::Host(sandbar::Options::From(arguments)).Run();
    return EXIT_SUCCESS;
  });
}
