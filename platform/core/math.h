// Space is left-handed: x right, y up, z forward. Angles are degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/content/fields.h"

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kTinyLength = 1e-5f;  // a vector this short has no direction
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// Channels run from 0 to 1. Content writes a colour as "#rrggbb" or "#rrggbbaa".
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

// (x, y) is the bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  FIELDS(x, y, width, height)

  bool operator==(const Rect&) const = default;
  Vec2 Min() const { return {x, y}; }
  Vec2 Size() const { return {width, height}; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
};

// An axis-aligned box.
struct Bounds {
  Vec3 center{0};
  Vec3 size{0};
  FIELDS(center, size)

  Vec3 Extents() const { return size * 0.5f; }
};

// NaN gives 0.
inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// How far `elapsed` is through `duration`, from 0 to 1. A duration of 0 is already over.
inline float Progress(float elapsed, float duration) { return duration > 0 ? Clamp01(elapsed / duration) : 1; }

// These interpolations clamp `t` to [0, 1]; rotations take the shorter way.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
Quat Nlerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

// The zero vector when there is no direction.
template <class Vector>
Vector Normalized(Vector vector) {
  const float length = glm::length(vector);
  return length > kTinyLength ? vector / length : Vector(0);
}

// Applies z, then x, then y. A positive pitch looks down.
Quat FromEuler(Vec3 degrees);
// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
// The rotation that turns +z to `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float Yaw(Vec3 direction);
// From 0 to 180; 0 when either vector has no direction.
float AngleBetween(Vec3 a, Vec3 b);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

// Moves `current` toward `target` like a critically damped spring that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// These stop at the ends of the 32-bit range, and NaN gives 0.
int TruncateToInt(double value);
int RoundToInt(double value);  // halves go to the even neighbour

}  // namespace platform
