/*
 * Measures single frames of a busy resort: their duration at two crowd sizes, and the allocations
 * they make once the game is warm. Both benchmarks build the resort before the timed loop, so that
 * only frames are measured.
 */
#include "bench/busy_resort.h"
#include "bench/figures.h"
#include "game/features/buyer/components.h"
#include "game/features/destroy/components.h"
#include "game/features/stack/components.h"
#include "game/features/worker/components.h"
#include "game/services/custom_kn_split_pool_service.h"
#include "tests/game/allocation_count.h"

namespace sandbar {
namespace {

// At 60 frames per second, 300 seconds of game time.
constexpr int kFiveMinutes = 18'000;  // frames

void BusyFrame(benchmark::State& state) {
  BusyResort resort(static_cast<int>(state.range()));
  std::vector<double> milliseconds;
  for (auto _ : state) milliseconds.push_back(MillisecondsOf([&] { resort.Frame(); }));
  state.counters = {
      {"median_ms", Percentile(milliseconds, 50)},
      {"p99_ms", Percentile(milliseconds, 99)},
      {"buyers", BusyResort::All<Buyer, Spawned>().Count()},
      {"assistants", BusyResort::All<Assistant, Spawned>().Count()},
      {"stacked_items", BusyResort::All<InStack>().Count()},
  };
}
BENCHMARK(BusyFrame)->ArgName("buyers")->Arg(30)->Arg(300)->Iterations(kFiveMinutes)->Unit(benchmark::kMillisecond);

// Counts the whole frame, not only the three system groups, and leaves out only the frames that spawn.
void WarmFrameAllocations(benchmark::State& state) {
  BusyResort resort;
  // Ten more minutes of game time, so that what is allocated once while the game warms up is not
  // counted.
  resort.RunFor(600);
  bool spawned = false;
  auto& pools = dynamic_cast<CustomKNSplitPoolService&>(BusyResort::The<IKNPoolsService>());
  // Subscribed after the warm-up, so the flag tells only of spawns in the measured frames.
  pools.OnPoolSpawn.Add(&pools, [&spawned](SceneObject*, bool) { spawned = true; });

  double frames = 0, allocations = 0;
  for (auto _ : state) {
    const size_t before = AllocationCount();
    resort.Frame();
    // Reads the flag and clears it for the next frame; a skipped frame adds to neither total.
    if (std::exchange(spawned, false)) continue;
    ++frames;
    allocations += static_cast<double>(AllocationCount() - before);
  }
  state.counters = {{"frames", frames}, {"allocations", allocations}};
}
BENCHMARK(WarmFrameAllocations)->Iterations(kFiveMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sandbar
