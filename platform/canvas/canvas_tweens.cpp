/*
 * Makes tweens out of a getter, a setter and an end value. The lambdas hold plain references to
 * the component, so it must live for as long as the tween may call them.
 */
#include "platform/canvas/canvas_tweens.h"

#include <fmt/format.h>

#include "platform/core/random.h"
#include "platform/core/time.h"

namespace platform {
namespace {

Tween TweenField(Tracked& target, float& field, float end, float seconds) {
  return Tweens::To(
      target, [&field] { return field; }, [&field](float value) { field = value; }, end, seconds);
}

void ShowScrambled(Text& text, int number, float progress) {
  std::string digits = fmt::to_string(number);
  // Seeded by the frame, so the digits change from frame to frame but not within one.
  RandomStream flicker(Time::FrameCount());  // not the game's stream, which what is on screen must not move
  // Four digits at progress 0.5 have two settled. Without the clamp, a negative progress would
  // become a huge count and settle them all.
  const size_t settled = RoundToInt(digits.size() * Clamp01(progress));
  // The first digit flickers from 1 up, so that the number never seems to begin with 0.
  for (size_t i = settled; i < digits.size(); ++i) digits[i] = '0' + flicker.Range(i == 0 ? 1 : 0, 10);
  text.SetText(digits);
}

}  // namespace

Tween CanvasTweens::Fade(CanvasGroup& group, float alpha, float seconds) {
  return TweenField(group, group.alpha, alpha, seconds);
}

Tween CanvasTweens::Fade(Graphic& graphic, float alpha, float seconds) {
  return TweenField(graphic, graphic.color.a, alpha, seconds);
}

Tween CanvasTweens::ScrambleNumber(Text& text, int number, float seconds) {
  // What is tweened is the progress from 0 to 1, not the number, so the text's present content
  // plays no part.
  return Tweens::To(
      text, [] { return 0.0f; }, [&text, number](float progress) { ShowScrambled(text, number, progress); }, 1.0f,
      seconds);
}

Tween CanvasTweens::AnchoredPosition(RectTransform& rectangle, Vec2 position, float seconds) {
  return Tweens::To(
      rectangle.Object(), [&rectangle] { return rectangle.AnchoredPosition(); },
      [&rectangle](Vec2 value) { rectangle.SetAnchoredPosition(value); }, position, seconds);
}

Tween CanvasTweens::SizeDelta(RectTransform& rectangle, Vec2 sizeDelta, float seconds) {
  return Tweens::To(
      rectangle.Object(), [&rectangle] { return rectangle.SizeDelta(); },
      [&rectangle](Vec2 value) { rectangle.SetSizeDelta(value); }, sizeDelta, seconds);
}

}  // namespace platform
