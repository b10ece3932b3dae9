#pragma once

#include <vector>

#include "platform/content/reader.h"

namespace platform {

// A smooth line through keys, which never overshoots them and holds its ends. Content writes it as a list of
// [time, value], in order of time; two keys make a straight line.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}
  void Read(const Reader& reader);

  // 0 without keys.
  float Evaluate(float time) const;

 private:
  float SlopeAt(size_t key) const;

  std::vector<Vec2> _keys;
};

}  // namespace platform
