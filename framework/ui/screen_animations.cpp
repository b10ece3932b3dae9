/*
 * Runs the effects of a screen animation as awaitable tasks. The curve kinds share one loop, which
 * advances a timer each turn and hands Step() two fractions of the duration. The tween kinds start
 * their tweens through Adopt(), whose completion callback ends the awaited task.
 */
#include "framework/ui/screen_animations.h"

#include "platform/canvas/canvas_tweens.h"
#include "platform/core/time.h"

namespace keelson {
namespace {

SceneObject& AnimatedObject(Handle<RectTransform>& rectTransform, const CanvasGroup& group) {
  // An unset handle is filled once and kept, so later steps and the rectangle tweens' Reset()
  // reach the same object.
  if (!rectTransform) rectTransform = group.Object().GetComponent<RectTransform>();
  return rectTransform->Object();
}

}  // namespace

Async CurveScreenAnimation::DoAction(Handle<CanvasGroup> group) {
  const uint32_t run = ++_runs;
  _timer = 0;
  Begin(*group);
  // With a time of 1 and a delta of 0.25, `before` runs 0, 0.25, 0.5, 0.75 and `after` runs 0.25
  // to 1. A time of 0 never enters the loop, so nothing is divided by it.
  while (run == _runs && _timer < time) {
    const float before = _timer;
    _timer += useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Step(*group, before / time, _timer / time);
    co_await Yield();
  }
}

void FadeCurveScreenAnimation::Step(CanvasGroup& group, float before, float) {
  const float alpha = fadeCurve.Evaluate(before);
  if (images.empty()) group.alpha = alpha;
  for (const Handle<Image> image : images) image->color.a = alpha;
}

void MoveCurveScreenAnimation::Begin(CanvasGroup& group) {
  _startPosition = AnimatedObject(rectTransform, group).LocalPosition();
}

void MoveCurveScreenAnimation::Step(CanvasGroup& group, float, float after) {
  AnimatedObject(rectTransform, group).SetLocalPosition(Lerp(_startPosition, endValue, moveCurve.Evaluate(after)));
}

void ScaleCurveScreenAnimation::Step(CanvasGroup& group, float before, float) {
  AnimatedObject(rectTransform, group).SetLocalScale(Vec3(scaleCurve.Evaluate(before)));
}

Async TweenScreenAnimation::DoAction(Handle<CanvasGroup> group) {
  // Adopt() copies this source into its callbacks, so the new one must be in place before
  // StartTweens().
  _taskCompleted = {};
  StartTweens(*group);
  co_await _taskCompleted.Awaitable();
}

Tween TweenScreenAnimation::Adopt(Tween tween) const {
  tween.SetEase(easeType).SetDelay(delay).SetUnscaledTime(useUnscaledTime);
  return tween.OnComplete([source = _taskCompleted] { source.Complete(); });
}

void FadeTweenScreenAnimation::StartTweens(CanvasGroup& group) {
  if (images.empty()) _tween.push_back(Adopt(CanvasTweens::Fade(group, endValue, time)));
  for (const Handle<Image> image : images) _tween.push_back(Adopt(CanvasTweens::Fade(*image, endValue, time)));
}

void FadeTweenScreenAnimation::Reset() {
  // The exchange leaves _tween empty, so a second Reset() does not kill the same tweens again.
  for (const Tween tween : std::exchange(_tween, {})) tween.Kill(true);
}

void RectTweenScreenAnimation::Reset() {
  // Without an authored rectangle the handle is null until the first run, and a Reset() before
  // that does nothing.
  if (rectTransform) Tweens::Kill(rectTransform->Object(), true);
}

void MoveTweenScreenAnimation::StartTweens(CanvasGroup& group) {
  Adopt(Tweens::LocalMove(AnimatedObject(rectTransform, group), endValue, time));
}

void ScaleTweenScreenAnimation::StartTweens(CanvasGroup& group) {
  Adopt(Tweens::Scale(AnimatedObject(rectTransform, group), Vec3(endValue), time));
}

}  // namespace keelson
