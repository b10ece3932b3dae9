#pragma once

#include "platform/content/reader.h"
#include "platform/scene/component.h"

namespace platform {

// A perspective view along its object's +z that fills the screen.
class Camera : public Component {
 public:
  static constexpr float kReferenceAspect = 9.0f / 16;

  float fieldOfView = 40;  // degrees from bottom to top at the reference aspect, 1 to 170
  float nearClip = 1;
  float farClip = 200;
  Color background{0.55f, 0.85f, 0.95f};
  FIELDS(fieldOfView, nearClip, farClip, background)
  void AfterRead(const Reader& reader) const;

  // The one that is drawn: the last to have been enabled. Null when none is.
  static Camera* Main();

  // A viewport point runs from (0, 0) at the bottom left to (1, 1), a screen point is in pixels. In both, z is the
  // distance in front of the camera.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

  // From the world to OpenGL's clip space.
  Mat4 ViewProjection() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 HalfViewAtUnitDistance() const;
};

}  // namespace platform
