/*
 * Works out rotations, angles, smoothing and rounding for the engine's space. Angles become
 * radians on the way into glm and degrees again on the way out, and WrapDegrees brings them into
 * range. LookRotation and AngleBetween normalize first and test for the zero vector, so an input
 * without direction never reaches the later steps.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace platform {
namespace {

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // -90 becomes 270, but a tiny negative angle such as -1e-6 rounds to 360 itself, which must
  // become 0 to stay in range.
  return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Nlerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; negating one end when the dot product is
  // negative makes the blend take the shorter way.
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees / kDegreesPerRadian;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  // The length of the horizontal part of forward, close to 0 when looking straight up or down.
  const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
  const bool vertical = level < 1e-4f;
  // With roll taken as 0, the right axis is (cos yaw, 0, -sin yaw), so it still gives the yaw when
  // forward has no horizontal part.
  const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
  const float roll = vertical ? 0 : std::atan2(right.y, up.y);
  const Vec3 degrees = Vec3(pitch, yaw, roll) * kDegreesPerRadian;
  return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return {};
  Vec3 right = Normalized(glm::cross(up, forward));
  // `up` is zero or parallel to `forward`, so a substitute axis is needed; kForward serves unless
  // `forward` itself lies near the z axis, where that cross product would vanish.
  if (right == Vec3(0)) right = glm::normalize(glm::cross(forward, std::abs(forward.z) < 0.9f ? kForward : kUp));
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

float Yaw(Vec3 direction) { return std::atan2(direction.x, direction.z) * kDegreesPerRadian; }

float AngleBetween(Vec3 a, Vec3 b) {
  a = Normalized(a);
  b = Normalized(b);
  if (a == Vec3(0) || b == Vec3(0)) return 0;
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
  return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)) * kDegreesPerRadian;
}

float DeltaAngle(float from, float to) {
  const float turn = WrapDegrees(to - from);
  // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

// Uses the exact solution of the spring over deltaTime, so a long frame does not make it overshoot
// into instability. The caller keeps `velocity` from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const float offset = current - target;
  const float drift = (velocity + stiffness * offset) * deltaTime;
  velocity = (velocity - stiffness * drift) * decay;
  return target + (offset + drift) * decay;
}

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  // Converting a double outside the int range is undefined, so it is clamped first; NaN would pass
  // through the clamp, hence the check above.
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

}  // namespace platform
