/*
 * Evaluates a cubic between the two keys around a time, with a slope at each key worked out from
 * its neighbours. Evaluate settles empty lists and times outside the keys first, so SlopeAt runs
 * only with at least two keys.
 */
#include "platform/animation/animation_curve.h"

#include <algorithm>

namespace platform {
namespace {

float Slope(Vec2 from, Vec2 to) { return to.x - from.x > kTinyLength ? (to.y - from.y) / (to.x - from.x) : 0; }

}  // namespace

void AnimationCurve::Read(const Reader& reader) {
  platform::Read(reader, _keys);
  if (!std::ranges::is_sorted(_keys, {}, [](Vec2 key) { return key.x; })) reader.Fail("its times must be in order");
}

// The harmonic mean of the slopes on both sides is what keeps the curve between its keys.
float AnimationCurve::SlopeAt(size_t key) const {
  if (key == 0) return Slope(_keys[0], _keys[1]);
  const float before = Slope(_keys[key - 1], _keys[key]);
  if (key + 1 == _keys.size()) return before;
  const float after = Slope(_keys[key], _keys[key + 1]);
  // Slopes of 1 and 3 give 1.5. At a peak, a dip or beside a level stretch the product isn't
  // positive, and the curve runs level through the key.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const size_t next = std::ranges::upper_bound(_keys, time, {}, [](Vec2 key) { return key.x; }) - _keys.begin();
  if (next == 0) return _keys.front().y;
  if (next == _keys.size()) return _keys.back().y;

  const Vec2 from = _keys[next - 1], to = _keys[next];
  // `span` is above zero even where keys share a time, because `to` is strictly later than `time`
  // and `from` is not.
  const float span = to.x - from.x, t = (time - from.x) / span, rest = 1 - t;
  return from.y + (to.y - from.y) * t * t * (3 - 2 * t) +
         span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

}  // namespace platform
