#pragma once

#include <cstdint>

#include "platform/audio/audio_source.h"

namespace platform {

// One of the mixer's channels, which follows one playback of an AudioSource.
//
// The mixer starts and stops a channel abruptly, which clicks, but it glides between gains. So a voice is brought to
// silence before it is stopped, and one that starts mid-wave (in the middle of a clip, or at the start of one that does
// not open on a zero crossing, such as a loop) starts silent and fades in.
class AudioVoice {
 public:
  AudioVoice();
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  bool IsIdle() const { return _phase == Phase::Idle; }
  bool Follows(const AudioSource& source) const { return _source.Get() == &source && _take == source.Take(); }

  // `buffer` holds the samples of the clip that the source is playing.
  void Start(AudioSource& source, unsigned buffer, bool opensMidWave);
  void Update();
  // Lets go of the source. The voice is idle again a few updates later.
  void FadeOut();

 private:
  enum class Phase { Idle, StartingSilent, Sounding, FadingOut };

  void Enter(Phase phase);
  void Mirror(const AudioSource& source);
  bool HasEnded() const;
  bool HasMixedPhase();
  bool IsWhereRestarted(const AudioSource& source) const;

  unsigned _id = 0;
  Phase _phase = Phase::Idle;
  Handle<AudioSource> _source;
  uint32_t _take = 0;
  Asset<AudioClip> _clip;
  double _sourcePosition = 0;  // seconds into the clip, as the source last stood while this voice followed it
  int _lastOffset = 0;         // samples into the clip
  int _advances = 0;           // how often the mixer was seen to move on in this phase
};

}  // namespace platform
