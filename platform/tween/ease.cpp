#include "platform/tween/ease.h"

#include <cmath>

#include "platform/core/math.h"

namespace platform {
namespace {

constexpr float kOvershoot = 1.70158f;  // goes a tenth too far

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

}  // namespace

float Eased(Ease ease, float progress) {
  if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);
  // After Linear, each of these curves has three eases: in, out and in-out.
  static constexpr float (*kCurves[])(float) = {Sine, Quad, Cubic, Quart, Back};
  const int index = static_cast<int>(ease) - 1;
  const auto in = kCurves[index / 3];
  if (index % 3 == 0) return in(progress);
  if (index % 3 == 1) return 1 - in(1 - progress);
  return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

}  // namespace platform
