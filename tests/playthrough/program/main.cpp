// Plays the game without a window, as fast as it can, up to a sale on the second beach.
#include <fmt/core.h>

#include <charconv>
#include <cstdlib>

#include "game/features/buyer/components.h"

#include "game/features/destroy/components.h"
#include "game/features/worker/components.h"
#include "platform/core/command_line.h"
#include "platform/core/log.h"
#include "platform/devices/window.h"
#include "tests/playthrough/playthrough.h"
#include "tests/playthrough/program/photographer.h"
#include "tests/support/temporary_directory.h"

namespace sandbar {
namespace {

constexpr int kMostErrorsShown = 20;  // a broken system logs one in every frame
int errors = 0;

// Errors past the limit are still counted but not shown; messages of other levels are passed on
// without counting.
void CountErrors(LogLevel level, std::string_view text) {
  if (level != LogLevel::Error || ++errors <= kMostErrorsShown) Log::WriteToStandardError(level, text);
}

// Reads an optional number, and returns the fallback unchecked when the option is absent. The
// whole text has to be a number within the range: "60x" is refused because parsing stops before
// the end, and "5" because it is below a least of 10.
template <class Number>
Number TakeNumber(CommandLine& arguments, std::string_view option, Number fallback, Number least, Number most) {
  const std::optional<std::string> text = arguments.TakeValue(option);
  if (!text) return fallback;
  Number number{};
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, number);
  if (error == std::errc() && stop == end && number >= least && number <= most) return number;
  throw StartError(fmt::format("{} needs a number from {} to {}", option, least, most));
}

// The clock and the counts of buyers and assistants are read at the time of printing; the rest
// comes from the record. At 125 seconds of game time the line starts with 2:05.
void PrintTask(const Playthrough::TaskRecord& task) {
  World& world = resort::TheWorld();
  const int seconds = RoundToInt(Time::Now());
  fmt::print("{:2}:{:02}  {:<32} {:4.0f} s, longest wait {:2.0f} s, {:5} earned, {:2} buyers, {} assistants\n",
             seconds / 60, seconds % 60, task.title, task.seconds, task.longestWait, task.earned,
             Filter<With<Buyer, Spawned>>(world).Count(), Filter<With<Assistant, Spawned>>(world).Count());
}

// Prints one line of JSON, in which doubled braces come out as single ones. The hash is a string
// of 16 hexadecimal digits because many JSON readers hold numbers as doubles, which cannot keep
// all 64 bits.
void PrintResult(const Playthrough& game) {
  fmt::print(R"({{"finished":{},"tasks_done":{},"game_seconds":{:.1f},"longest_task_seconds":{:.1f},"errors":{},)"
             R"("frame_ms_median":{:.3f},"frame_ms_p99":{:.3f},"state_hash":"{:016x}"}})"
             "\n",
             game.Player().HasFinished(), game.TasksDone().size(), Time::Now(), game.LongestTaskSeconds(), errors,
             game.FrameMilliseconds(0.5), game.FrameMilliseconds(0.99), Playthrough::StateHash());
}

int Run(CommandLine& arguments) {
  const auto seed = TakeNumber<uint64_t>(arguments, "--seed", 1, 0, UINT64_MAX);
  const auto frameRate = TakeNumber<float>(arguments, "--frame-rate", 60, 10, 1000);
  const std::optional<std::string> save = arguments.TakeValue("--save");
  const std::string content = arguments.TakeValue("--content").value_or(ContentBesideProgram());
  const std::optional<std::string> shots = arguments.TakeValue("--shots");
  const std::optional<std::string> size = arguments.TakeValue("--size");
  // Every option has to be taken before this, since whatever is left counts as unknown.
  arguments.RejectTheRest();

  // Set before the engine is made, so that errors logged while it starts count against the run.
  Log::SetSink(CountErrors);
  // Both are declared before the engine and so destroyed after it. The directory is made only when
  // no save is given.
  std::optional<TemporaryDirectory> emptySave;
  std::optional<Window> window;
  if (shots) {
    Window::Options options{.offscreen = true};
    if (size) options.size = Window::ParseSize(*size);
    window.emplace(options);
  }
  Engine engine(
      {.contentDirectory = content, .saveDirectory = save ? *save : emptySave.emplace().Path(), .seed = seed});
  // Declared after the engine, so that its renderer is gone before the engine and the window are.
  std::optional<Photographer> photographer;
  if (shots) {
    window->DescribeToScreen();
    photographer.emplace(*shots);
  }
  StartGame();

  Playthrough game(engine, frameRate);
  for (size_t printed = 0; !game.IsOver();) {
    game.Step();
    if (photographer) photographer->Watch();
    // One frame may complete several tasks, so this catches up with the list; `printed` carries
    // over between frames.
    for (; printed < game.TasksDone().size(); ++printed) PrintTask(game.TasksDone()[printed]);
  }
  if (photographer) photographer->Shoot("end");
  engine.SetPaused(true);
  PrintResult(game);
  // A run that finishes still fails if a single error was logged.
  return game.Player().HasFinished() && errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace sandbar

int main(int argc, char** argv) {
  return platform::CommandLine::Run(
      argc, argv, "playthrough [--seed N] [--frame-rate HZ] [--save DIR] [--content DIR] [--shots DIR [--size WxH]]",
      sandbar::Run);
}
