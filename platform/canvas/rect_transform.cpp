/*
 * Computes a rectangle's size and anchor point from its parent's rectangle, and converts between
 * the screen and the rectangle's plane. Setters that alter the size or anchors go through Change,
 * which lays out this rectangle and then those below. Moving needs no layout, because children are
 * placed in this object's own space.
 */
#include "platform/canvas/rect_transform.h"

#include <utility>

#include "platform/canvas/horizontal_layout_group.h"
#include "platform/graphics/camera.h"

namespace platform {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Change(_placement.anchorMin, min);
  Change(_placement.anchorMax, max);
}

// The object may have been moved directly, so its local position counts for more than the stored
// value.
Vec2 RectTransform::AnchoredPosition() const {
  // While the object stays where it was put, the stored value is free of rounding.
  const Vec2 local(Object().LocalPosition());
  return local == _anchorPoint + _placement.anchoredPosition ? _placement.anchoredPosition : local - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _placement.anchoredPosition = position;
  Object().SetLocalPosition(Vec3(_anchorPoint + position, Object().LocalPosition().z));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int index = static_cast<int>(axis);
  Vec2 sizeDelta = SizeDelta();
  // The bracket is the space between the anchors. In a parent 400 wide with anchors at 0 and 0.5
  // that is 200, so a size of 150 needs a delta of -50.
  sizeDelta[index] = size - (_size[index] - sizeDelta[index]);
  SetSizeDelta(sizeDelta);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 point, const Camera* camera) const {
  // Without a camera the line of sight starts at the point itself and runs straight forward.
  const Vec3 eye = camera ? camera->Object().Position() : Vec3(point, 0);
  const Vec3 sight = camera ? camera->ScreenToWorldPoint(Vec3(point, 1)) - eye : kForward;
  const Vec3 normal = Object().Forward();
  const float approach = glm::dot(sight, normal);
  const Vec3 scale = Object().WorldScale();
  // A sight along the plane never meets it, and a scale of zero cannot be inverted.
  if (std::abs(approach) < kTinyLength || scale.x * scale.y == 0) return std::nullopt;
  const float distance = glm::dot(Object().Position() - eye, normal) / approach;
  // The plane lies behind the camera. Without one there is no behind, so a negative distance is
  // accepted.
  if (camera && distance < 0) return std::nullopt;
  return Vec2(Object().InverseTransformPoint(eye + sight * distance));
}

bool RectTransform::ContainsScreenPoint(Vec2 point, const Camera* camera) const {
  const auto local = ScreenToLocal(point, camera);
  return local && LocalRect().Contains(*local);
}

Vec2 RectTransform::ScreenCenter(const Camera* camera) const {
  return WorldToScreenPoint(camera, Object().TransformPoint(Vec3(LocalRect().Min() + _size * 0.5f, 0)));
}

void RectTransform::Read(const Reader& reader) {
  _placement.anchoredPosition = AnchoredPosition();
  ReadFields(reader, _placement);
  // The object has to move before Layout, which reads the anchored position back from where the
  // object is and would otherwise restore the old one.
  SetAnchoredPosition(_placement.anchoredPosition);
  Layout();
}

void RectTransform::OnEnable() { HorizontalLayoutGroup::ChildChanged(Object()); }

void RectTransform::OnDisable() { HorizontalLayoutGroup::ChildChanged(Object()); }

void RectTransform::Change(Vec2& field, Vec2 value) {
  if (std::exchange(field, value) != value) Layout();
}

void RectTransform::Layout() {
  const auto* parent = Object().Parent() ? Object().Parent()->GetComponent<RectTransform>() : nullptr;
  const Rect frame = parent ? parent->LocalRect() : Rect{};
  const Vec2 span = (AnchorMax() - AnchorMin()) * frame.Size();
  // Taken before the anchor point changes, since it is measured from the old one.
  const Vec2 anchoredPosition = AnchoredPosition();
  _size = span + SizeDelta();
  // With a frame from -200 to 200, anchors at 0 and 0.5 and the pivot at 0.5, x is -200 + 0 + 100
  // = -100.
  _anchorPoint = frame.Min() + AnchorMin() * frame.Size() + span * Pivot();
  SetAnchoredPosition(anchoredPosition);

  for (const auto& child : Object().Children()) {
    if (auto* rectangle = child->GetComponent<RectTransform>()) rectangle->Layout();
  }
}

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world) {
  return Vec2(camera ? camera->WorldToScreenPoint(world) : world);
}

}  // namespace platform
