#include "bench/busy_resort.h"
#include "bench/figures.h"
#include "game/presentation/camera/components.h"
#include "platform/devices/renderer.h"
#include "platform/devices/window.h"

namespace sandbar {
namespace {

// Shows the place as if the player stood there.
void LookAt(Vec3 place) {
  for (auto [rig, settings] : BusyResort::All<CameraSettings>()) TransformOf(rig).SetPosition(place + settings.offset);
}

// Tries a view every few steps over the whole beach, and then times whole frames of the one with the most triangles.
void BusiestView(benchmark::State& state) {
  const Window window({.offscreen = true});
  BusyResort resort;
  Renderer renderer;
  window.DescribeToScreen();

  Vec3 busiest;
  DrawCounts most;
  const auto draw = [&](Vec3 place) {
    LookAt(place);
    const DrawCounts counts = renderer.Draw();
    renderer.ReadPixels();  // waits for the drawing
    if (counts.triangles > most.triangles) busiest = place;
    most = {std::max(most.drawCalls, counts.drawCalls), std::max(most.triangles, counts.triangles)};
  };
  for (int x = -20; x <= 20; x += 4) {
    for (int z = -15; z <= 9; z += 4) draw(Vec3(x, 0, z));
  }

  std::vector<double> milliseconds;
  for (auto _ : state) {
    milliseconds.push_back(MillisecondsOf([&] {
      resort.Frame();
      draw(busiest);
    }));
  }
  state.counters = {
      {"draw_calls", most.drawCalls},
      {"triangles", most.triangles},
      {"median_fps", 1000 / Percentile(milliseconds, 50)},
      {"slowest_1%_fps", 1000 / Percentile(milliseconds, 99)},
  };
}
BENCHMARK(BusiestView)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sandbar
