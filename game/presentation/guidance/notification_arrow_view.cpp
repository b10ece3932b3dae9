/*
 * Places the edge arrow for the first marked target on frames where that target lies outside the
 * viewport, and hides it otherwise. Nothing happens before PostInit has built the filters, nor
 * until a camera entity exists; the camera is then kept for later frames.
 */
#include "game/presentation/guidance/notification_arrow_view.h"

namespace sandbar {
namespace {

constexpr Rect kViewport{0, 0, 1, 1};

// Degrees counterclockwise from up.
float TurnToward(Vec2 viewport) {
  // Height is tested first, so it wins at the corners: (-0.2, 1.3) gives 0, while (-0.2, 0.5)
  // gives 90.
  if (viewport.y <= 0) return 180;
  if (viewport.y >= 1) return 0;
  return viewport.x <= 0 ? 90 : -90;
}

}  // namespace

void NotificationArrowView::PostInit() {
  _targets = decltype(_targets)(_worldsService->Default());
  _cameras = decltype(_cameras)(_worldsService->Default());
  _isInitialized = true;
}

void NotificationArrowView::OnFrame() {
  if (!_isInitialized) return;
  if (!_camera && !_cameras.IsEmpty()) _camera = _cameras.First().Get<CameraRef>().instance;
  if (!_camera) return;

  const Entity target = _targets.First();
  const Vec2 viewport(target ? _camera->WorldToViewportPoint(target.Get<TransformRef>().instance->Position())
                             : Vec3(0));
  const bool isOutOfSight = target && !kViewport.Contains(viewport);
  arrowTransform->Object().SetActive(isOutOfSight);
  if (isOutOfSight) PointToward(viewport);
}

void NotificationArrowView::PointToward(Vec2 viewport) {
  // A viewport point of (1.4, 0.5) is clamped to (1, 0.5), the middle of the right edge.
  arrowTransform->SetAnchoredPosition(Vec2(Clamp01(viewport.x), Clamp01(viewport.y)) * borderRectTransform->Size());
  arrowTransform->Object().SetRotation(FromEuler({0, 0, TurnToward(viewport)}));
  if (iconTransform) iconTransform->SetRotation(Quat());
}

}  // namespace sandbar
