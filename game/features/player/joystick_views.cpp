/*
 * Turns touches into a stick value for the input service and moves the knob and base to match. A
 * drag measures the finger's offset from the middle of the base in radii, using the canvas found
 * in Init. The floating and dynamic kinds place, show or shift the base around that step and leave
 * the measuring to the common class.
 */
#include "game/features/player/joystick_views.h"

namespace sandbar {
namespace {

const Vec2 kCenter{0.5f};

}  // namespace

void JoystickView::Init() {
  inputService->SetHandleRange(handleRange);
  inputService->SetDeadZone(deadZone);
  inputService->SetSnapX(snapX);
  inputService->SetSnapY(snapY);
  inputService->SetAxisOptions(axisOptions);

  baseRect = Object().GetComponent<RectTransform>();
  canvas = Object().GetComponentInParent<Canvas>();
  // With its pivot in the middle, the base's position is the centre that a drag measures from.
  background->SetPivot(kCenter);
  handle->SetAnchors(kCenter, kCenter);
  handle->SetPivot(kCenter);
  handle->SetAnchoredPosition(Vec2(0));
}

void JoystickView::OnTouchDrag(Vec2 position) {
  cam = ScreenCamera();
  const Vec2 center = WorldToScreenPoint(cam.Get(), background->Object().Position());
  const Vec2 radius = background->Size() * 0.5f;
  // A base 200 wide on a canvas scaled by 2 has a radius of 100 units or 200 pixels, so a finger
  // 100 pixels to the right gives an input of 0.5.
  const Vec2 pixels = radius * canvas->ScaleFactor();
  // Dividing by a base without a size on an axis would make the input, and then the player's position, not a number.
  inputService->SetInput((position - center) / glm::mix(pixels, Vec2(1), glm::equal(pixels, Vec2(0))));
  inputService->FormatInput();

  const Vec2 input = inputService->Input();
  HandleInput(glm::length(input), Normalized(input), radius, cam.Get());
  // The input is read again, since HandleInput has passed it through the service. The knob moves
  // in canvas units, hence radius and not pixels.
  handle->SetAnchoredPosition(inputService->Input() * radius * handleRange);
}

void JoystickView::OnTouchUp(Vec2) {
  inputService->SetInput(Vec2(0));
  handle->SetAnchoredPosition(Vec2(0));
}

void JoystickView::HandleInput(float magnitude, Vec2 normalized, Vec2, const Camera*) {
  inputService->HandleInput(magnitude, normalized);
}

Vec2 JoystickView::ScreenPointToAnchoredPosition(Vec2 position) const {
  const auto local = baseRect->ScreenToLocal(position, cam.Get());
  // Moves the origin from the rectangle's pivot to the base's anchor. With a width of 400, pivot
  // 0.5 and anchor 0, a local x of -100 becomes 100. A point that cannot be projected gives zero.
  return local ? *local + (baseRect->Pivot() - background->AnchorMax()) * baseRect->Size() : Vec2(0);
}

const Camera* JoystickView::ScreenCamera() const {
  return canvas->Root().renderMode == RenderMode::ScreenSpaceCamera ? canvas->EventCamera() : nullptr;
}

void FloatingJoystickView::Init() {
  JoystickView::Init();
  background->Object().SetActive(false);
}

void FloatingJoystickView::OnTouchDown(Vec2 position) {
  if (!inputService->IsActive()) return;
  // The base has to move first, because the drag that follows measures from its new centre.
  background->SetAnchoredPosition(ScreenPointToAnchoredPosition(position));
  JoystickView::OnTouchDown(position);
}

void FloatingJoystickView::OnTouchDrag(Vec2 position) {
  if (inputService->IsActive() && !noGraphicMode) background->Object().SetActive(true);
  JoystickView::OnTouchDrag(position);
}

void FloatingJoystickView::OnTouchUp(Vec2 position) {
  background->Object().SetActive(false);
  JoystickView::OnTouchUp(position);
}

void DynamicJoystickView::Init() {
  inputService->SetMoveThreshold(moveThreshold);
  FloatingJoystickView::Init();
}

void DynamicJoystickView::HandleInput(float magnitude, Vec2 normalized, Vec2 radius, const Camera* camera) {
  if (!inputService->IsActive()) return;
  const float excess = magnitude - inputService->MoveThreshold();
  // Only the part beyond the threshold moves the base: a magnitude of 1.5 with a threshold of 1
  // and a radius of 100 shifts it 50 units toward the finger.
  if (excess > 0) background->SetAnchoredPosition(background->AnchoredPosition() + normalized * excess * radius);
  FloatingJoystickView::HandleInput(magnitude, normalized, radius, camera);
}

}  // namespace sandbar
