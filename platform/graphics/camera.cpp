/*
 * Converts points between the world, the viewport and the screen, and builds the matrix for
 * drawing. All of these rest on HalfViewAtUnitDistance, so picking and drawing agree on what is
 * visible. The screen functions only scale the viewport ones by the size in pixels.
 */
#include "platform/graphics/camera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/roster.h"
#include "platform/core/screen.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

constexpr float kWideZoom = 0.15f;  // 0 would keep the view's height on a wide screen, 1 its width

// At least one pixel each way, so that no division by the size meets zero.
Vec2 ScreenSize() { return glm::max(Screen::Current().Size(), Vec2(1)); }

}  // namespace

void Camera::AfterRead(const Reader& reader) const {
  reader.Require(fieldOfView >= 1 && fieldOfView <= 170, "fieldOfView", "it must be from 1 to 170");
  // Equal clip distances would make ViewProjection divide by a range of zero.
  reader.Require(nearClip > 0 && nearClip < farClip, "nearClip", "it must lie between 0 and farClip");
}

Camera* Camera::Main() { return Roster<Camera>::Last(); }

void Camera::OnEnable() { Roster<Camera>::Join(this); }
void Camera::OnDisable() { Roster<Camera>::Leave(this); }

// A narrower screen than the reference shows the same width. A wider one shows more, and moves in a little so that
// things stay large enough to read.
Vec2 Camera::HalfViewAtUnitDistance() const {
  const float aspect = ScreenSize().x / ScreenSize().y;
  // At aspect 0.5 this is 1.125, and the height grows by as much, which keeps the width. At aspect
  // 1 it is 0.5625, and the height shrinks to about 0.92 of the reference.
  const float narrowness = kReferenceAspect / aspect;
  const float height =
      std::tan(fieldOfView / 2 / kDegreesPerRadian) * (narrowness > 1 ? narrowness : std::pow(narrowness, kWideZoom));
  return {height * aspect, height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = Object().InverseTransformDirection(world - Object().Position());
  // Avoids dividing by zero in the camera's plane. Behind the camera the depth stays negative and
  // mirrors x and y, so callers must look at the sign of the returned z.
  const float depth = std::abs(seen.z) > kTinyLength ? seen.z : kTinyLength;
  return {Vec2(seen) / (HalfViewAtUnitDistance() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 seen((Vec2(viewport) * 2.0f - 1.0f) * HalfViewAtUnitDistance() * viewport.z, viewport.z);
  return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(ScreenSize(), 1); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(ScreenSize(), 1)); }

Mat4 Camera::ViewProjection() const {
  Mat4 view = glm::mat4_cast(glm::conjugate(Object().Rotation()));
  view[3] = Vec4(Object().InverseTransformDirection(-Object().Position()), 1);

  const Vec2 half = HalfViewAtUnitDistance();
  const float range = farClip - nearClip;
  // The columns put the depth into w. With clip distances 1 and 200, depth 1 maps to -1 and depth
  // 200 to 1 after the division by w.
  const Mat4 projection({1 / half.x, 0, 0, 0}, {0, 1 / half.y, 0, 0}, {0, 0, (farClip + nearClip) / range, 1},
                        {0, 0, -2 * farClip * nearClip / range, 0});
  return projection * view;
}

}  // namespace platform
