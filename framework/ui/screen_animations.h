// What a ScreenAnimationView plays. Three kinds sample a curve once a turn, and three start tweens.
#pragma once

#include <vector>

#include "framework/core/keelson.h"
#include "platform/animation/animation_curve.h"
#include "platform/async/async.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/content/type_table.h"
#include "platform/tween/tween.h"

namespace keelson {

class IKNScreenAnimation : public Tracked {
 public:
  virtual Async DoAction(Handle<CanvasGroup> group) = 0;
  // Stops early: a curve stays where it is, and a tween jumps to its end.
  virtual void Reset() = 0;
};

class CurveScreenAnimation : public IKNScreenAnimation {
 public:
  float time = 0;  // seconds
  bool useUnscaledTime = false;
  FIELDS(time, useUnscaledTime)

  Async DoAction(Handle<CanvasGroup> group) override;
  void Reset() override { _timer = time; }

 protected:
  virtual void Begin(CanvasGroup&) {}
  // `before` and `after` are the parts of `time` that have passed without this step's frame and with it.
  virtual void Step(CanvasGroup& group, float before, float after) = 0;

 private:
  float _timer = 0;
  uint32_t _runs = 0;  // a new run ends the one before, or both would advance the timer
};

// Fades the images, or the whole group when there are none.
class FadeCurveScreenAnimation final : public CurveScreenAnimation {
 public:
  AnimationCurve fadeCurve;
  std::vector<Handle<Image>> images;
  FIELDS_AFTER(CurveScreenAnimation, fadeCurve, images)

 private:
  void Step(CanvasGroup& group, float before, float after) override;
};

// In this kind and those below, a rectangle that is not authored is the group's own.
class MoveCurveScreenAnimation final : public CurveScreenAnimation {
 public:
  Vec3 endValue{0};  // local position
  AnimationCurve moveCurve;
  Handle<RectTransform> rectTransform;
  FIELDS_AFTER(CurveScreenAnimation, endValue, moveCurve, rectTransform)

 private:
  void Begin(CanvasGroup& group) override;
  void Step(CanvasGroup& group, float before, float after) override;

  Vec3 _startPosition{0};
};

class ScaleCurveScreenAnimation final : public CurveScreenAnimation {
 public:
  AnimationCurve scaleCurve;
  Handle<RectTransform> rectTransform;
  FIELDS_AFTER(CurveScreenAnimation, scaleCurve, rectTransform)

 private:
  void Step(CanvasGroup& group, float before, float after) override;
};

class TweenScreenAnimation : public IKNScreenAnimation {
 public:
  float time = 0;   // seconds
  float delay = 0;  // seconds
  Ease easeType = Ease::OutQuad;
  bool useUnscaledTime = false;
  FIELDS(time, delay, easeType, useUnscaledTime)

  Async DoAction(Handle<CanvasGroup> group) override;

 protected:
  virtual void StartTweens(CanvasGroup& group) = 0;
  // Gives the tween this animation's settings. The first that ends completes the animation.
  Tween Adopt(Tween tween) const;

 private:
  CompletionSource _taskCompleted;
};

// Fades the images, or the whole group when there are none.
class FadeTweenScreenAnimation final : public TweenScreenAnimation {
 public:
  float endValue = 0;  // alpha
  std::vector<Handle<Image>> images;
  FIELDS_AFTER(TweenScreenAnimation, endValue, images)

  void Reset() override;

 private:
  void StartTweens(CanvasGroup& group) override;

  std::vector<Tween> _tween;
};

class RectTweenScreenAnimation : public TweenScreenAnimation {
 public:
  Handle<RectTransform> rectTransform;
  FIELDS_AFTER(TweenScreenAnimation, rectTransform)

  // Completes every tween on the rectangle, whoever started it.
  void Reset() override;
};

class MoveTweenScreenAnimation final : public RectTweenScreenAnimation {
 public:
  Vec3 endValue{0};  // local position
  FIELDS_AFTER(RectTweenScreenAnimation, endValue)

 private:
  void StartTweens(CanvasGroup& group) override;
};

class ScaleTweenScreenAnimation final : public RectTweenScreenAnimation {
 public:
  float endValue = 1;
  FIELDS_AFTER(RectTweenScreenAnimation, endValue)

 private:
  void StartTweens(CanvasGroup& group) override;
};

}  // namespace keelson
