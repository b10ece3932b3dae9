/*
 * Times a walk over the entities that have two components and lack a third.
 */
#include "bench/figures.h"
#include "platform/core/math.h"
#include "platform/ecs/filter.h"

namespace sandbar {
namespace {

struct Position {
  Vec3 value;
};
struct Speed {
  Vec3 value;
};
struct Frozen {};

void FilterWalk(benchmark::State& state) {
  World world;
  const Filter<Position, Speed, Without<Frozen>> moving(world);
  for (int i = 0; i < 10'000; ++i) {
    const Entity entity = world.NewEntity();
    entity.Add<Position>();
    entity.Add<Speed>(kUp);
    // Leaves 9,000 of the 10,000 entities for the filter to visit.
    if (i % 10 == 0) entity.Add<Frozen>();
  }
  for (auto _ : state) {
    for (auto [entity, position, speed] : moving) position.value += speed.value;
    // Makes the compiler treat the written positions as used, so that it keeps the loop.
    benchmark::ClobberMemory();
  }
  using benchmark::Counter;
  // Multiplied by the iterations and inverted, the count becomes the time per visited entity.
  state.counters["per_entity"] = Counter(moving.Count(), Counter::kIsIterationInvariantRate | Counter::kInvert);
}
BENCHMARK(FilterWalk);

}  // namespace
}  // namespace sandbar
