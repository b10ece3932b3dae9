/*
 * Advances the per-engine clock by one frame and guards its scale.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

void Time::SetScale(float scale) {
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(scale >= 0 && scale <= kGreatestScale)) throw std::out_of_range("The time scale must be from 0 to 100");
  Clock().scale = scale;
}

void Time::Advance(float seconds) {
  constexpr float kSmoothing = 0.1f;
  State& clock = Clock();
  clock.unscaledDelta = std::clamp(seconds, 0.0f, kLongestFrame);
  // A frame of 0.5 s at scale 2 counts as 0.1 unscaled and 0.2 scaled; `now` gains 0.2, while
  // `realtime` gains the full 0.5.
  clock.delta = clock.unscaledDelta * clock.scale;
  // Unscaled, since it tells how fast frames come.
  clock.smoothDelta += (clock.unscaledDelta - clock.smoothDelta) * (clock.frameCount == 0 ? 1 : kSmoothing);
  clock.now += clock.delta;
  clock.realtime += std::max(seconds, 0.0f);
  ++clock.frameCount;
}

}  // namespace platform
