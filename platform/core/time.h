#pragma once

#include <cstdint>

#include "platform/core/per_engine.h"

namespace platform {

// The game's clock, in seconds. It moves only when the engine is given a frame.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kLongestFrame = 0.1f;  // a longer frame counts as this long, which bounds catching up
  static constexpr float kGreatestScale = 100;

  // The length of this frame, scaled; inside a physics step, the length of the step.
  static float Delta() { return Clock().delta; }
  static float UnscaledDelta() { return Clock().unscaledDelta; }
  static float SmoothDelta() { return Clock().smoothDelta; }
  static double Now() { return Clock().now; }  // scaled
  static double RealtimeSinceStartup() { return Clock().realtime; }
  static int64_t FrameCount() { return Clock().frameCount; }

  static float Scale() { return Clock().scale; }
  // Throws unless the scale is from 0 to kGreatestScale.
  static void SetScale(float scale);

 private:
  friend class Engine;

  struct State {
    float delta = 0, unscaledDelta = 0, smoothDelta = 0, scale = 1;
    double now = 0, realtime = 0;
    int64_t frameCount = 0;
  };

  static State& Clock() { return PerEngine<State>(); }
  static void Advance(float seconds);
};

}  // namespace platform
