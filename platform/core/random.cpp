/*
 * Steps a 64-bit state and derives floats, integers and GUID text from the mixed result. Random
 * draws from one per-engine stream, so every draw, a Guid included, shifts the numbers that come
 * after it.
 */
#include "platform/core/random.h"

#include <fmt/core.h>

#include "platform/core/per_engine.h"

namespace platform {

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

// The top 24 bits run from 0 to 0xFFFFFF and fit a float exactly, so both 0 and 1 can come out.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // The width is taken in 64 bits, as max - min can overflow an int. For 3 and 7 the remainder is
  // 0 to 3, giving 3 to 6.
  return static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
}

RandomStream& Random::Stream() { return PerEngine<RandomStream>(); }

std::string Random::Guid() {
  const uint64_t high = Stream().Next(), low = Stream().Next();
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFFF, low >> 48,
                     low & 0xFFFFFFFFFFFF);
}

}  // namespace platform
