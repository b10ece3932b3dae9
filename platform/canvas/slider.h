#pragma once

#include "platform/canvas/rect_transform.h"

namespace platform {

// A bar that shows a value between 0 and a maximum. Content gives "value", "maxValue" and "fillRect", the rectangle
// whose right anchor follows the value.
class Slider : public Component {
 public:
  float Value() const { return _bar.value; }
  // The value is kept within its range; NaN gives 0.
  void SetValue(float value);
  void SetMaxValue(float maxValue);

  void Read(const Reader& reader) { ReadFields(reader, _bar); }
  void OnCreate() override { SetValue(Value()); }

 private:
  struct Bar {
    float value = 0;
    float maxValue = 1;
    Handle<RectTransform> fillRect;
    FIELDS(value, maxValue, fillRect)
  };

  Bar _bar;
};

}  // namespace platform
