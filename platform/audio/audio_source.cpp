/*
 * Tracks playback as a clip and a position, which AdvanceAll moves on for the sources that are
 * enabled. A source plays for as long as `_playing` holds a clip, a copy of the handle that later
 * changes to `clip` do not touch.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/core/roster.h"

namespace platform {

void AudioSource::Play() {
  Stop();
  if (IsActiveAndEnabled()) _playing = clip;
}

void AudioSource::PlayFrom(double seconds) {
  Play();
  if (_playing && seconds > 0 && seconds < _playing->Length()) _position = seconds;
}

void AudioSource::Stop() {
  _playing = {};
  _position = 0;
  ++_take;
}

float AudioSource::Speed() const {
  constexpr float kThreeOctaves = 8;
  // A pitch of zero, below zero or NaN fails the comparison and gives an eighth.
  return pitch > 1 / kThreeOctaves ? std::min(pitch, kThreeOctaves) : 1 / kThreeOctaves;
}

float AudioSource::GainAt(float distance) const {
  const float heardFrom = std::min(distance, maxDistance);
  // With a minimum of 1, a distance of 4 gives 0.25; a blend of 0.5 lifts that to 0.625.
  const float rolloff = heardFrom > minDistance ? Clamp01(minDistance / heardFrom) : 1;
  return Clamp01(volume) * Lerp(1.0f, rolloff, spatialBlend);
}

void AudioSource::AdvanceAll(float seconds) {
  if (seconds > 0) Roster<AudioSource>::ForEach([seconds](AudioSource& source) { source.Advance(seconds); });
}

void AudioSource::Advance(float seconds) {
  if (!_playing) return;
  _position += seconds * Speed();
  if (_position < _playing->Length()) return;
  // Looping keeps the overshoot: 5.5 seconds into a 2 second clip becomes 1.5.
  _position = loop ? std::fmod(_position, _playing->Length()) : 0;
  if (!loop) _playing = {};
}

void AudioSource::OnEnable() { Roster<AudioSource>::Join(this); }

void AudioSource::OnBegin() {
  if (playOnCreate) Play();
}

void AudioSource::OnDisable() {
  Stop();
  Roster<AudioSource>::Leave(this);
}

}  // namespace platform
