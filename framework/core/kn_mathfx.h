// Interpolation and easing formulas. T is float, Vec2 or Vec3; `value` is the progress.
#pragma once

#include <cmath>

#include "framework/core/keelson.h"
#include "platform/core/math.h"

namespace keelson {

enum class TweenAnimationCurve { EaseInOut, EaseOut, EaseIn, Berp, Bounce, Lerp, Clerp };
enum class TweenLoopType { None, Repeat, Continuous, YoYo };

namespace KNMathfx {

template <class T>
T Lerp(T start, T end, float value) {
  return end * value + (1 - value) * start;
}

template <class T>
T Hermite(T start, T end, float value) {
  return platform::Lerp(start, end, value * value * (3 - 2 * value));
}

template <class T>
T Sinerp(T start, T end, float value) {
  return platform::Lerp(start, end, std::sin(value * kPi / 2));
}

template <class T>
T Coserp(T start, T end, float value) {
  return platform::Lerp(start, end, 1 - std::cos(value * kPi / 2));
}

// Overshoots, and settles like a spring.
template <class T>
T Berp(T start, T end, float value) {
  const float v = Clamp01(value);
  const float swing = std::pow(1 - v, 2.2f) * std::sin(v * kPi * (2.5f * v * v * v + 0.2f));
  return start + (end - start) * ((1 + 1.2f * (1 - v)) * (v + swing));
}

// Angles in degrees, the shorter way round.
inline float CLerp(float start, float end, float value) {
  const float turn = end - start;
  return start + (turn < -180 ? turn + 360 : turn > 180 ? turn - 360 : turn) * value;
}

inline float Bounce(float x) { return std::abs((1 - x) * std::sin(6.28f * (x + 1) * (x + 1))); }

template <glm::length_t Length>
glm::vec<Length, float> CLerp(glm::vec<Length, float> start, glm::vec<Length, float> end, float value) {
  for (glm::length_t axis = 0; axis < Length; ++axis) start[axis] = CLerp(start[axis], end[axis], value);
  return start;
}

template <glm::length_t Length>
glm::vec<Length, float> Bounce(glm::vec<Length, float> x) {
  for (glm::length_t axis = 0; axis < Length; ++axis) x[axis] = Bounce(x[axis]);
  return x;
}

template <class T>
T SmoothStep(T x, float min, float max) {
  return glm::smoothstep(min, max, x);
}

template <class T>
bool Approx(T value, T about, float range) {
  return glm::distance(value, about) < range;
}

inline Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
  const Vec3 direction = Normalized(lineEnd - lineStart);
  return lineStart + direction * glm::dot(point - lineStart, direction);
}

// Stays between the two ends.
inline Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
  const Vec3 direction = Normalized(lineEnd - lineStart);
  const float along = glm::dot(point - lineStart, direction);
  return lineStart + direction * glm::clamp(along, 0.0f, glm::distance(lineStart, lineEnd));
}

}  // namespace KNMathfx

namespace KNMathfxHelper {

template <class T>
T CurvedValue(TweenAnimationCurve curve, T start, T end, float t) {
  switch (curve) {
    case TweenAnimationCurve::EaseInOut:
      return KNMathfx::Hermite(start, end, t);
    case TweenAnimationCurve::EaseOut:
      return KNMathfx::Sinerp(start, end, t);
    case TweenAnimationCurve::EaseIn:
      return KNMathfx::Coserp(start, end, t);
    case TweenAnimationCurve::Berp:
      return KNMathfx::Berp(start, end, t);
    case TweenAnimationCurve::Bounce:
      return start + (end - start) * KNMathfx::Bounce(t);
    case TweenAnimationCurve::Lerp:
      return KNMathfx::Lerp(start, end, t);
    case TweenAnimationCurve::Clerp:
      return KNMathfx::CLerp(start, end, t);
  }
  return T(0);
}

template <class T>
T CurvedValueECS(TweenAnimationCurve curve, T start, T end, float t) {
  return CurvedValue(curve, start, end, t);
}

}  // namespace KNMathfxHelper
}  // namespace keelson
