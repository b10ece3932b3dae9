#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/content/asset.h"
#include "platform/scene/component.h"

namespace platform {

// Logarithmic: full volume within the minimum distance, then half as loud at each doubling up to the maximum.
NAMED_ENUM(AudioRolloffMode, Logarithmic)

// Plays a clip. Its progress follows the engine's unscaled clock, so it behaves the same whether or not a device
// makes it heard. It stops when it is disabled, deactivated or destroyed.
class AudioSource : public Component {
 public:
  Asset<AudioClip> clip;  // a change is heard from the next Play
  bool playOnCreate = false;
  bool loop = false;
  float volume = 1;        // 0 to 1
  float pitch = 1;         // also its speed; see Speed
  float spatialBlend = 0;  // 0 sounds the same everywhere, 1 comes from the object's place
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1;  // metres
  float maxDistance = 500;
  FIELDS(clip, playOnCreate, loop, volume, pitch, spatialBlend, rolloffMode, minDistance, maxDistance)

  // Starts from the beginning. Nothing plays without a clip, or while the source is not active and enabled.
  void Play();
  // Starts so many seconds into the clip; from the beginning when that is not within it.
  void PlayFrom(double seconds);
  void Stop();
  bool IsPlaying() const { return static_cast<bool>(_playing); }

  const Asset<AudioClip>& PlayingClip() const { return _playing; }
  double Position() const { return _position; }  // seconds into the clip
  // Changes when a playback is started or cut off, but not when it comes to its own end.
  uint32_t Take() const { return _take; }
  // The pitch, kept within three octaves of the clip's own.
  float Speed() const;
  // From 0 to 1, for a listener `distance` metres away.
  float GainAt(float distance) const;

  static void AdvanceAll(float seconds);

  void OnEnable() override;
  void OnBegin() override;
  void OnDisable() override;

 private:
  void Advance(float seconds);

  Asset<AudioClip> _playing;
  double _position = 0;
  uint32_t _take = 0;
};

}  // namespace platform
