#include "platform/devices/audio_voice.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/audio_listener.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// A loop restarted no further than this from where its source had got to goes on as it is. A timer that restarts it at
// its end runs a frame off, and the mixer, which goes on, drifts from the source by as much on every restart: so the
// restart is judged by the source's own position, or it would be heard once the drift had added up.
constexpr double kRestartLeeway = 0.25;  // seconds

ALint Query(ALuint channel, ALenum property) {
  ALint value = 0;
  alGetSourcei(channel, property, &value);
  return value;
}

Vec3 SeenFromListener(Vec3 position) {
  const AudioListener* listener = AudioListener::Current();
  return listener ? listener->Object().InverseTransformDirection(position - listener->Object().Position()) : position;
}

}  // namespace

AudioVoice::AudioVoice() {
  alGenSources(1, &_id);
  alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);
}

AudioVoice::~AudioVoice() { alDeleteSources(1, &_id); }

void AudioVoice::Start(AudioSource& source, unsigned buffer, bool opensMidWave) {
  _source = source;
  _take = source.Take();
  _clip = source.PlayingClip();
  _sourcePosition = source.Position();
  alSourcei(_id, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(_id, AL_DIRECT_CHANNELS_SOFT, source.PlayingClip()->Channels() == 2);
  alSourcef(_id, AL_SEC_OFFSET, static_cast<float>(source.Position()));
  Enter(source.Position() > 0 || opensMidWave ? Phase::StartingSilent : Phase::Sounding);
  Mirror(source);
  alSourcePlay(_id);
}

void AudioVoice::Update() {
  if (IsIdle()) return;
  const AudioSource* source = _source.Get();
  if (source && IsWhereRestarted(*source)) _take = source->Take();
  // A playback that came to its own end is heard out, since the mixer runs a little behind the game.
  if (source && Follows(*source) && (source->IsPlaying() || !HasEnded())) {
    if (_phase == Phase::StartingSilent && HasMixedPhase()) Enter(Phase::Sounding);
    _sourcePosition = source->Position();
    Mirror(*source);
  } else if (_phase != Phase::FadingOut) {
    FadeOut();
  } else if (HasEnded() || HasMixedPhase()) {
    alSourceStop(_id);
    Enter(Phase::Idle);
  }
}

void AudioVoice::FadeOut() {
  if (IsIdle()) return;
  _source = nullptr;
  alSourcef(_id, AL_GAIN, 0);
  Enter(Phase::FadingOut);
}

void AudioVoice::Enter(Phase phase) {
  _phase = phase;
  _lastOffset = Query(_id, AL_SAMPLE_OFFSET);
  _advances = 0;
}

void AudioVoice::Mirror(const AudioSource& source) {
  const Vec3 offset = SeenFromListener(source.Object().Position());
  // Leaning everything towards the front keeps a sound that passes close by from jumping between the ears.
  const Vec3 direction = kForward + Normalized(offset) * Clamp01(source.spatialBlend);
  alSource3f(_id, AL_POSITION, direction.x, 0, -direction.z);  // OpenAL is right-handed
  alSourcef(_id, AL_GAIN, _phase == Phase::Sounding ? source.GainAt(glm::length(offset)) : 0);
  alSourcef(_id, AL_PITCH, source.Speed());
  alSourcei(_id, AL_LOOPING, source.loop && source.IsPlaying());
}

bool AudioVoice::IsWhereRestarted(const AudioSource& source) const {
  if (Follows(source) || !source.loop || source.PlayingClip() != _clip) return false;
  const double apart = std::abs(_sourcePosition - source.Position());
  return std::min(apart, double{_clip->Length()} - apart) <= kRestartLeeway;
}

bool AudioVoice::HasEnded() const { return Query(_id, AL_SOURCE_STATE) == AL_STOPPED; }

// The mixer's first advance may have been under way, with the old gain, when the phase began.
bool AudioVoice::HasMixedPhase() {
  const int offset = Query(_id, AL_SAMPLE_OFFSET);
  if (std::exchange(_lastOffset, offset) != offset) ++_advances;
  return _advances >= 2;
}

}  // namespace platform
