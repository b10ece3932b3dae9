#pragma once

#include <string>
#include <vector>

#include "platform/content/reader.h"

namespace platform {

NAMED_ENUM(AnimatedProperty, Position, Rotation, Scale, Active)

// One local property of one object over time.
struct AnimationTrack {
  // From the animator's object. The step "*" stands for whichever child is active.
  std::string path;
  AnimatedProperty property = AnimatedProperty::Position;
  // [time, x, y, z] in order of time, joined as an AnimationCurve joins them. A rotation is Euler angles, which may go
  // round more than once. Active is [time, 0 or 1, 0, 0], and holds until the next key.
  std::vector<Vec4> keys;
  FIELDS(path, property, keys)
  void AfterRead(const Reader& reader) const;

  std::vector<Vec4> samples;  // evenly spaced over the clip; a rotation as a quaternion
};

struct AnimationEvent {
  float time = 0;
  std::string name;
  FIELDS(time, name)
};

struct AnimationClip {
  float length = 1;  // seconds, up to 120
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
  FIELDS(length, loop, tracks, events)
  void AfterRead(const Reader& reader);
};

}  // namespace platform
