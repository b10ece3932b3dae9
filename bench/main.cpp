/*
 * Runs the benchmarks or, when started with the measure option and two arguments, takes that one
 * measurement instead.
 */
#include <benchmark/benchmark.h>

#include "bench/process_bench.h"

int main(int argc, char** argv) {
  if (argc == 4 && argv[1] == sandbar::kMeasureOption) {
    sandbar::Measure(argv[2], argv[3]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
