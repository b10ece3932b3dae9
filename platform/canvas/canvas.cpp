/*
 * Sizes and places the screen-space canvases so that their reference size fits the screen, at
 * enabling and again at each UpdateAll. Only a root canvas registers itself; one below another
 * takes its scale and event camera from the root.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>

#include "platform/canvas/horizontal_layout_group.h"
#include "platform/core/roster.h"
#include "platform/core/screen.h"

namespace platform {
namespace {

// Kept apart from the many canvases in the world, so that a frame need not look at those.
struct ScreenCanvases {
  std::vector<Canvas*> members;
};

}  // namespace

const Canvas& Canvas::Root() const {
  // Starting at the parent keeps the search from finding this canvas itself.
  const Canvas* above = Object().Parent() ? Object().Parent()->GetComponentInParent<Canvas>() : nullptr;
  return above ? above->Root() : *this;
}

float Canvas::ScaleFactor() const { return Root().IsInWorld() ? 1 : Root().PixelsPerUnit(); }

float Canvas::PixelsPerUnit() const {
  // The smaller ratio makes both axes fit: 1080 by 2400 pixels over 540 by 960 gives 2 and 2.5, so
  // 2, and a canvas of 540 by 1200 units. The floor of one pixel keeps the scale above 0, as
  // FitToScreen divides by it.
  const Vec2 ratio = glm::max(Screen::Current().Size(), Vec2(1)) / referenceSize;
  return std::min(ratio.x, ratio.y);
}

const Camera* Canvas::EventCamera() const {
  const Canvas& root = Root();
  return root.renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root.worldCamera.Get();
}

void Canvas::UpdateAll() {
  for (Canvas* canvas : PerEngine<ScreenCanvases>().members) canvas->FitToScreen();
  HorizontalLayoutGroup::RebuildChanged();
}

void Canvas::AfterRead(const Reader& reader) {
  RequireBeside<RectTransform>(reader);
  reader.Require(referenceSize.x >= 1 && referenceSize.y >= 1, "referenceSize", "both sides must be at least 1");
}

void Canvas::OnCreate() { _rectangle = Object().GetComponent<RectTransform>(); }

void Canvas::OnEnable() {
  if (!_rectangle || &Root() != this) return;
  Roster<Canvas>::Join(this);
  if (IsInWorld()) return;
  PerEngine<ScreenCanvases>().members.push_back(this);
  FitToScreen();
}

void Canvas::OnDisable() {
  Roster<Canvas>::Leave(this);
  // Erased whatever the mode is now, since it may have changed since OnEnable; an absent entry is
  // no matter.
  std::erase(PerEngine<ScreenCanvases>().members, this);
}

void Canvas::FitToScreen() {
  const Vec2 pixels = glm::max(Screen::Current().Size(), Vec2(1));
  const float scale = PixelsPerUnit();
  _rectangle->SetPivot(Vec2(0.5f));
  _rectangle->SetSizeDelta(pixels / scale);

  if (const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr) {
    const Vec3 middle = camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
    const float viewHeight = 2 * glm::distance(middle, camera->ViewportToWorldPoint({0.5f, 1, planeDistance}));
    Object().SetPose(middle, camera->Object().Rotation());
    // Makes the canvas as high as the view: at scale 2, 2400 pixels are 1200 units, and a view 4
    // high gives 1/300 per unit.
    Object().SetLocalScale(Vec3(scale * viewHeight / pixels.y));
  } else {
    // A screen-space-camera canvas without a camera lands here too, and is laid out as an overlay.
    Object().SetLocalPosition(Vec3(pixels * 0.5f, 0));
    Object().SetLocalScale(Vec3(scale));
  }
}

}  // namespace platform
