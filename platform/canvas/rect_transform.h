#pragma once

#include <optional>

#include "platform/scene/scene_object.h"

namespace platform {

class Camera;

enum class Axis { Horizontal, Vertical };

// A rectangle in its object's x-y plane, placed within the rectangle of the parent object. The pivot is where the
// object is: moving the object changes the anchored position, and the other way round. Every change reaches the
// rectangles below at once, so a frame in which nothing changes costs nothing.
class RectTransform : public Component {
 public:
  // Where the corners are tied to the parent's rectangle, as fractions of it.
  Vec2 AnchorMin() const { return _placement.anchorMin; }
  Vec2 AnchorMax() const { return _placement.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);

  Vec2 Pivot() const { return _placement.pivot; }  // as a fraction of this rectangle
  void SetPivot(Vec2 pivot) { Change(_placement.pivot, pivot); }

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // How much larger the rectangle is than the space between its anchors.
  Vec2 SizeDelta() const { return _placement.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta) { Change(_placement.sizeDelta, sizeDelta); }

  Vec2 Size() const { return _size; }
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }

  Rect LocalRect() const { return {-_size.x * Pivot().x, -_size.y * Pivot().y, _size.x, _size.y}; }

  // Without a camera, world units are pixels of the screen, as they are on an overlay canvas.
  std::optional<Vec2> ScreenToLocal(Vec2 point, const Camera* camera = nullptr) const;  // none when seen edge-on
  bool ContainsScreenPoint(Vec2 point, const Camera* camera = nullptr) const;
  Vec2 ScreenCenter(const Camera* camera = nullptr) const;

  // Content that gives no anchored position keeps the object's own.
  void Read(const Reader& reader);
  void OnCreate() override { Layout(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Placement {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    FIELDS(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta)
  };

  void Change(Vec2& field, Vec2 value);
  void Layout();

  Placement _placement;
  Vec2 _size{0};
  Vec2 _anchorPoint{0};  // in the parent's space: where the pivot would be at an anchored position of zero
};

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);

}  // namespace platform
