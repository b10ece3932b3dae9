/*
 * Measures what belongs to a whole process: time to start, processor use and memory. A benchmark
 * starts this same program through a pipe, and Measure, in the new process, takes the named
 * measurement. The figures come back over standard output and become counters. For the host, a
 * component watches the game and pushes a focus-lost event; the change of pause then starts the
 * second sample, which ends by asking the program to quit.
 */
#include "bench/process_bench.h"

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "bench/busy_resort.h"
#include "bench/figures.h"
#include "host/host.h"
#include "platform/core/command_line.h"
#include "platform/scene/scenes.h"
#include "tests/support/temporary_directory.h"

namespace sandbar {
namespace {

// The same clock in every process.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Processor time, not elapsed time. The process clock adds up all threads, so a share based on it
// can exceed 100%.
double CpuSeconds(clockid_t whose) {
  timespec used{};
  clock_gettime(whose, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// "VmRSS:" is what is resident now, and "VmHWM:" the most that has been.
double Megabytes(std::string_view figure) {
  std::ifstream status("/proc/self/status");
  // Stops just after the label, where the number follows. Without the label the file runs out and
  // the result is 0.
  for (std::string word; status >> word && word != figure;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  // The kernel gives units of 1024 bytes, while the report is in millions of bytes: 500,000
  // becomes 512.
  return kibibytes * 1024 / 1e6;
}

void Report(std::string_view figure, double value) { fmt::print("{} {}\n", figure, value); }

// Twenty beaches of six busy minutes each.
void MeasureMemory(const std::string& saveDirectory) {
  BusyResort resort(BusyResort::kBuyers, saveDirectory);
  for (int beach = 1; beach <= 20; ++beach) {
    resort.Sail();
    resort.RunFor(360);
    // Reports after beaches 1, 5, 10, 15 and 20, so that growth shows against the first.
    if (beach == 1 || beach % 5 == 0) Report(fmt::format("MB_after_{:02}", beach), Megabytes("VmRSS:"));
  }
  Report("MB_peak", Megabytes("VmHWM:"));
}

// Notes when the loading screen has gone, watches the game for a while, and then takes its window's focus away.
class Stopwatch final : public Component {
 public:
  static constexpr int kWatchedSeconds = 3;

  Async Watch() {
    co_await WaitUntil([] { return Scenes::FindByPath("scenes/level_1") && !Scenes::FindByPath("scenes/loader"); });
    Report("steerable_at", Now());

    const double before = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    co_await WaitMilliseconds(1000 * kWatchedSeconds);
    // 1.5 seconds of processor time within the 3 watched give 50.
    Report("playing_main_thread_busy_%", 100 * (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before) / kWatchedSeconds);

    SDL_Event lostFocus{};
    lostFocus.window.type = SDL_WINDOWEVENT;
    lostFocus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lostFocus);
  }

  void OnPauseChanged(bool) override {
    // Sleeps on a thread of its own, since sleeping here would hold up the caller and falsify the
    // figure.
    _whilePaused = std::jthread([] {
      const double before = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
      std::this_thread::sleep_for(std::chrono::seconds(kWatchedSeconds));
      Report("paused_process_busy_%", 100 * (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before) / kWatchedSeconds);
      // Comes after the last figure, because it ends the run. SDL allows events to be pushed from
      // any thread.
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    });
  }

 private:
  // Destroying or replacing it waits for the running sample to finish.
  std::jthread _whilePaused;
};

void MeasureHost(const std::string& saveDirectory) {
  Options options;
  options.window.offscreen = true;
  options.application = {.contentDirectory = ContentBesideProgram(), .saveDirectory = saveDirectory};
  Host host(options);
  SceneObject::Create("Stopwatch").AddComponent<Stopwatch>().Watch();
  host.Run();
}

void InNewProcess(benchmark::State& state, std::string_view measurement) {
  for (auto _ : state) {
    // Lives until pclose has waited for the child, which saves into it.
    const TemporaryDirectory saves;
    // The path names this process by number, since "self" would mean the shell that popen starts.
    // With exec the program takes the shell's place, so pclose receives its exit status.
    const std::string command =
        fmt::format("exec /proc/{}/exe {} {} '{}'", getpid(), kMeasureOption, measurement, saves.Path());
    const double launched = Now();
    FILE* figures = popen(command.c_str(), "r");
    char name[64];
    // Reading ends at the first text that is not a name and a number; the width 63 leaves room for
    // the terminator.
    for (double value = 0; figures && std::fscanf(figures, "%63s %lf", name, &value) == 2;) {
      const bool isMoment = name == std::string_view("steerable_at");
      // This figure is a moment on the shared clock: launched at 100 and steerable at 104.5 gives
      // 4.5 seconds.
      state.counters[isMoment ? "seconds_to_steerable" : name] = isMoment ? value - launched : value;
    }
    if (!figures || pclose(figures) != 0) state.SkipWithError("the measuring process failed");
  }
}

void LaunchAndSleep(benchmark::State& state) { InNewProcess(state, "host"); }
BENCHMARK(LaunchAndSleep)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void MemoryOverTwoHours(benchmark::State& state) { InNewProcess(state, "memory"); }
BENCHMARK(MemoryOverTwoHours)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

void Measure(std::string_view name, const std::string& saveDirectory) {
  // Any name other than "memory" measures the host.
  name == "memory" ? MeasureMemory(saveDirectory) : MeasureHost(saveDirectory);
}

}  // namespace sandbar
