#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A small uniform generator that gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

  uint64_t Next();
  float Value();                      // in [0, 1]
  float Range(float min, float max);  // in [min, max]
  int Range(int min, int max);        // in [min, max); min when that is empty

 private:
  uint64_t _state;
};

// The game's stream, seeded by whoever starts the engine.
class Random {
 public:
  static RandomStream& Stream();
  static float Value() { return Stream().Value(); }
  static float Range(float min, float max) { return Stream().Range(min, max); }
  static int Range(int min, int max) { return Stream().Range(min, max); }
  static size_t Index(size_t count) { return Range(0, static_cast<int>(count)); }
  // In the 36-character hyphenated form.
  static std::string Guid();
};

}  // namespace platform
