/*
 * Shows and closes a screen by awaiting its animations, with touches off until a show has
 * finished. Show() and Close() each take a new number from _requests and compare it again after
 * the wait. A call that was overtaken thus leaves the final state to the newer one.
 */
#include "framework/ui/screen_animation_view.h"

namespace keelson {
namespace {

void ResetAll(const ScreenAnimationView::Animations& animations) {
  for (const auto& animation : animations) animation->Reset();
}

}  // namespace

Async ScreenAnimationView::Show() {
  if (!_canvasGroup) co_return;
  const uint32_t request = ++_requests;
  _canvasGroup->alpha = 1;
  // A group that is already interactable skips the animation.
  if (!_canvasGroup->interactable) co_await OnShowAnimation();
  // If this call took 1 and a Close() took 2 during the wait, the numbers differ and touches stay
  // off.
  if (request == _requests) _canvasGroup->SetTouchable(true);
}

Async ScreenAnimationView::Close() {
  if (!_canvasGroup) co_return;
  const uint32_t request = ++_requests;
  _canvasGroup->SetTouchable(false);
  if (_canvasGroup->alpha != 0) {
    co_await OnCloseAnimation();
  } else {
    ResetAll(showAnimations);  // a fade that has only just begun would bring the screen back
  }
  if (request == _requests) _canvasGroup->alpha = 0;
}

Async ScreenAnimationView::OnShowAnimation() {
  ResetAll(closeAnimations);
  _canvasGroup->alpha = 1;  // a closing fade has just jumped to its end
  return Play(showAnimations);
}

Async ScreenAnimationView::OnCloseAnimation() {
  ResetAll(showAnimations);
  return Play(closeAnimations);
}

Async ScreenAnimationView::Play(const Animations& animations) {
  std::vector<Async> tasks;
  for (const auto& animation : animations) tasks.push_back(animation->DoAction(_canvasGroup));
  return WhenAll(*this, std::move(tasks));
}

}  // namespace keelson
