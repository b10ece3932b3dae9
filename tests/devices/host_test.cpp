/*
 * Starts the built program through a shell with faulty options, content or environment, and checks
 * that it exits with 1 and says why. Both output streams are read as one.
 */
#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdio>

#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Runs the real program on a content directory with an empty scene.
class HostTest : public testing::Test {
 protected:
  struct Outcome {
    int exitCode;
    std::string output;
  };

  HostTest() { content.Write("scenes/loader.json", R"({"name": "Loader", "objects": []})"); }

  // The output is read to its end before pclose collects the status, so the program cannot block
  // on a full pipe. A program ended by a signal gives -1. `options` come last, so that a bare
  // "--size" really has no value after it.
  Outcome Run(const std::string& environment, const std::string& options) {
    const std::string command = fmt::format("env {} '{}/sandbar' --save '{}' --content '{}' {} 2>&1", environment,
                                            BuildDirectory(), saves.Path(), content.Path(), options);
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  static constexpr const char* kOffscreen = "SDL_VIDEODRIVER=offscreen";
  TemporaryDirectory content, saves;
};

TEST_F(HostTest, ABadStartEndsInPlainWords) {
  content.Write("broken/scenes/loader.json", R"({"name": "Loader", "objects": [{"name": "Hut", "colour": 1}]})");
  const struct {
    std::string environment, options, words;
  } cases[] = {
      {kOffscreen, "--fast", "Unknown option: --fast"},
      {kOffscreen, "--size", "--size needs a value"},
      {kOffscreen, "--size 540", "is not a size"},
      {kOffscreen, "--content " + content.Path() + "/broken", "colour"},
      {"-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=x11", "", "There is no display"},
  };
  for (const auto& [environment, options, words] : cases) {
    const Outcome outcome = Run(environment, options);
    EXPECT_EQ(outcome.exitCode, 1) << words;
    EXPECT_THAT(outcome.output, HasSubstr(words));
  }
}

}  // namespace
}  // namespace platform
