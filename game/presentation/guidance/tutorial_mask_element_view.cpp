/*
 * Cuts a hole in a stencil mask by giving the graphic a material that inverts the mask's bits
 * where it draws, and lays that hole over a target or a stored placement. The setters store their
 * value, then either refit or mark the material dirty so that GetModifiedMaterial supplies a new
 * one. FitTo starts the same tweens for both kinds of fit and finishes them at once when no
 * animation is wanted. After each frame the edge is worked out again, because the graphic's
 * opacity may have changed.
 */
#include "game/presentation/guidance/tutorial_mask_element_view.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_tweens.h"
#include "platform/canvas/mask.h"

namespace sandbar {
namespace {

const Vec2 kCenter{0.5f};
constexpr float kFitSeconds = 0.2f;

// A stencil pass drops the pixels below an alpha of 0.001. These move that cut to a tenth and a half of the graphic's.
constexpr float kRoughEdgeAlpha = 0.01f;
constexpr float kSmoothEdgeAlpha = 0.002f;

// Inverting sets the top bit, which no mask uses, so that is how the hole is found again.
constexpr uint8_t kInvertedBit = 128;

}  // namespace

void TutorialMaskElementView::SetFitTarget(Handle<RectTransform> target, bool isAnim) {
  fitTarget = target;
  FitTo(isAnim);
}

void TutorialMaskElementView::SetRect(Vec2 position, Vec3 scale, Vec2 size, bool isAnim) {
  // Stored before the target is cleared, because SetFitTarget refits straight away and, with no
  // target, reads its goal from here.
  _rect = {position, scale, size};
  SetFitTarget(nullptr, isAnim);
}

void TutorialMaskElementView::SetShowUnmaskGraphic(bool show) {
  showUnmaskGraphic = show;
  RebuildMaterial();
}

void TutorialMaskElementView::SetOnlyForChildren(bool only) {
  onlyForChildren = only;
  RebuildMaterial();
}

CanvasMaterial TutorialMaskElementView::GetModifiedMaterial(const CanvasMaterial& base) {
  // While this is disabled the base material passes through unchanged, which is how the rebuild in
  // OnDisable takes the hole away.
  if (!IsActiveAndEnabled()) return base;
  const auto invertWhere = [](uint8_t bits, bool writesColor) {
    // If the mask's bits are 1, a stored 1 inverts to 254: bit 1 is now clear, so later drawing
    // under the mask fails its test there. The pop material then looks for bit 128, finds 254 and
    // inverts it back to 1, which closes the hole after the children.
    return CanvasMaterial{bits, StencilOperation::Invert, StencilComparison::Equal, writesColor, bits};
  };
  NotNull(Graphic()).Renderer().popMaterial =
      onlyForChildren ? std::optional(invertWhere(kInvertedBit, false)) : std::nullopt;
  return invertWhere(Mask::BitsOfDepth(Mask::StencilDepth(Object())), showUnmaskGraphic);
}

void TutorialMaskElementView::OnEnable() {
  if (fitTarget) FitTo(false);
  RebuildMaterial();
}

void TutorialMaskElementView::OnAfterFrame() {
  if (fitTarget && fitOnAfterFrame) FitTo(false);
  SmoothEdge();
}

void TutorialMaskElementView::OnDisable() {
  // GetModifiedMaterial returns early once this is disabled and would leave the pop material in
  // place, so it is cleared here.
  if (auto* graphic = Graphic()) graphic->Renderer().popMaterial.reset();
  RebuildMaterial();
}

void TutorialMaskElementView::FitTo(bool isAnim) {
  RectTransform& rectangle = Rectangle();
  // Stops an earlier fit first, or its tweens would go on pulling towards the old goal.
  Tweens::Kill(Object());
  rectangle.SetPivot(fitTarget ? fitTarget->Pivot() : kCenter);
  Object().SetRotation(fitTarget ? fitTarget->Object().Rotation() : Quat());
  // The anchors are set before the goal is worked out, because the goal is an anchored position
  // and so is counted from them.
  rectangle.SetAnchors(kCenter, kCenter);

  const Placement goal = fitTarget ? PlacementOverTarget() : _rect;
  CanvasTweens::AnchoredPosition(rectangle, goal.position, kFitSeconds);
  Tweens::Scale(Object(), goal.scale, kFitSeconds);
  CanvasTweens::SizeDelta(rectangle, goal.size, kFitSeconds);
  if (!isAnim) Tweens::Kill(Object(), true);
}

TutorialMaskElementView::Placement TutorialMaskElementView::PlacementOverTarget() const {
  const SceneObject& parent = NotNull(Object().Parent());
  const SceneObject& target = fitTarget->Object();
  // The distance to the target is measured in the parent's space and added to the anchored
  // position, so the two need not share an origin. With a local x of 40, a target at 70 and an
  // anchored x of 100, the goal is 130.
  const Vec2 shift(parent.InverseTransformPoint(target.Position()) - Object().LocalPosition());
  const Vec3 parentScale = parent.WorldScale();
  // A parent scaled to zero on one axis would mean a division by zero below, so the hole gets a
  // scale of zero instead. Otherwise a target scale of 2 under a parent scale of 4 gives 0.5.
  const bool isParentFlat = parentScale.x * parentScale.y * parentScale.z == 0;
  return {Rectangle().AnchoredPosition() + shift, isParentFlat ? Vec3(0) : target.WorldScale() / parentScale,
          fitTarget->Size()};
}

void TutorialMaskElementView::SmoothEdge() {
  auto* graphic = Graphic();
  if (!graphic) return;
  const float opacity = graphic->color.a * graphic->InheritedAlpha();
  const bool smooths = edgeSmoothing > 0 && graphic->maskable && opacity > 0;
  // Dividing by the opacity keeps the cut at the same share of the graphic's own alpha when it
  // fades. At full smoothing an opacity of 0.5 gives 0.004, and the product is 0.002 again. The
  // clamp holds the result at 1 for very faint graphics, and an opacity of zero never reaches the
  // division.
  graphic->Renderer().color.a = smooths ? Clamp01(Lerp(kRoughEdgeAlpha, kSmoothEdgeAlpha, edgeSmoothing) / opacity) : 1;
}

void TutorialMaskElementView::RebuildMaterial() {
  if (auto* graphic = Graphic()) graphic->SetMaterialDirty();
}

Vec2 TutorialMaskElementView::CanvasSize() const {
  return NotNull(Object().GetComponentInParent<Canvas>()).Root().Rectangle().Size();
}

}  // namespace sandbar
