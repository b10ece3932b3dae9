/*
 * Times a piece of work in milliseconds and picks percentiles from such samples.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/sandbar.h"

namespace sandbar {

double MillisecondsOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Percentile(std::vector<double> samples, size_t percent) {
  std::ranges::sort(samples);
  // Of 600 samples, percent 99 picks index 594; an empty list or percent 100 makes at() throw.
  return samples.at(samples.size() * percent / 100);
}

}  // namespace sandbar
