/*
 * Clamps a bar's value and moves the right anchor of its fill to match, so 30 of 120 puts it at
 * 0.25.
 */
#include "platform/canvas/slider.h"

#include <algorithm>

namespace platform {

void Slider::SetValue(float value) {
  // NaN fails this comparison too.
  _bar.value = value > 0 ? std::min(value, _bar.maxValue) : 0;
  if (RectTransform* fill = _bar.fillRect.Get()) {
    const float fraction = _bar.maxValue > 0 ? _bar.value / _bar.maxValue : 0;
    fill->SetAnchors(fill->AnchorMin(), {fraction, fill->AnchorMax().y});
  }
}

void Slider::SetMaxValue(float maxValue) {
  _bar.maxValue = maxValue;
  SetValue(Value());
}

}  // namespace platform
