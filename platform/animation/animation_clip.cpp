/*
 * Checks clips as they are read and turns the keys of each track into evenly spaced samples. The
 * keys go through one curve per axis, except that Active holds its last key and Euler angles
 * become quaternions. Animator later reads the samples alone, by index, so all tracks of a clip
 * get the same number.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <array>

#include "platform/animation/animation_curve.h"

namespace platform {
namespace {

constexpr float kSamplesPerSecond = 30;
constexpr float kShortestClip = 0.01f;
constexpr float kLongestClip = 120;

AnimationCurve CurveOf(const AnimationTrack& track, int axis) {
  std::vector<Vec2> keys;
  for (const Vec4& key : track.keys) keys.emplace_back(key.x, key[axis + 1]);
  return AnimationCurve(std::move(keys));
}

float HeldAt(const AnimationTrack& track, float time) {
  // Finds the first key later than `time`; the one before it holds. Ahead of the first key, the
  // first key's value applies.
  const auto next = std::ranges::upper_bound(track.keys, time, {}, [](const Vec4& key) { return key.x; });
  return next == track.keys.begin() ? next->y : std::prev(next)->y;
}

// Sampling once, here, leaves a frame only a straight blend of two neighbours to do.
void Sample(AnimationTrack& track, float length) {
  const std::array curves{CurveOf(track, 0), CurveOf(track, 1), CurveOf(track, 2)};
  // A clip of 0.5 seconds gets 15 spans and 16 samples. One of 0.01 would round to no span, yet a
  // blend needs two neighbours.
  const int spans = std::max(RoundToInt(length * kSamplesPerSecond), 1);
  for (int i = 0; i <= spans; ++i) {
    const float time = i == spans ? length : length * i / spans;
    Vec4 sample(curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time), 0);
    if (track.property == AnimatedProperty::Active) sample.x = HeldAt(track, time);
    if (track.property == AnimatedProperty::Rotation) {
      const Quat rotation = FromEuler(sample);
      sample = {rotation.x, rotation.y, rotation.z, rotation.w};
      // A quaternion and its negative are the same rotation. Keeping neighbours on the same side
      // makes the blend between them take the short way round.
      if (i > 0 && glm::dot(sample, track.samples.back()) < 0) sample = -sample;
    }
    track.samples.push_back(sample);
  }
}

}  // namespace

void AnimationTrack::AfterRead(const Reader& reader) const {
  reader.Require(!keys.empty() && std::ranges::is_sorted(keys, {}, [](const Vec4& key) { return key.x; }), "keys",
                 "there must be at least one, and their times must be in order");
}

void AnimationClip::AfterRead(const Reader& reader) {
  reader.Require(length >= kShortestClip && length <= kLongestClip, "length", "it must be from 0.01 to 120");
  for (const AnimationEvent& event : events) {
    reader.Require(event.time >= 0 && event.time <= length, "events", "\"" + event.name + "\" lies outside the clip");
  }
  for (AnimationTrack& track : tracks) Sample(track, length);
}

}  // namespace platform
