#include "game/services/audio_service.h"

#include <cmath>

#include "framework/ui/kn_ui_service.h"
#include "platform/core/time.h"

namespace sandbar {

AudioService::AudioService() : _uiService(this) {}

void AudioService::Init() {
  _audioSourcesRoot = SceneObject::Create("[AUDIO_SOURCES_ROOT]");
  _musicAudioSource = SceneObject::Create("[MUSIC_AUDIO_SOURCE]", _audioSourcesRoot.Get()).AddComponent<AudioSource>();
  _musicAudioSource->loop = true;
  _uiService->OnButtonClick.Add(this, &AudioService::PlayButtonSound);
  _settingsService->SFXSettingsChanged.Add(this, &AudioService::OnSFXSettingsChanged);
  _settingsService->MusicSettingsChanged.Add(this, &AudioService::OnMusicSettingsChanged);
}

void AudioService::Update() {
  UpdatePitch();
  CheckBusyAudioSources();
}

void AudioService::PlaySound(KNTag tag, bool loop, Handle<SceneObject> target, float spatialBlend,
                             AudioRolloffMode rolloffMode, float minDistance, float maxDistance) {
  if (!_settingsService->IsSFX()) return;
  const AudioData data = _audioDatabase->GetAudioData(tag);
  DropDestroyedSources();
  if (!data.ignoreCountLimit && FindByTag(_busyAudioSources, tag, &BusyAudioSourceData::sfxTag)) return;

  AudioSource& source = GetFreeAudioSource();
  SetupAudioSource(source, loop, spatialBlend, rolloffMode, minDistance, maxDistance);
  if (target) source.Object().SetParent(target.Get(), Keep::LocalPose);
  _busyAudioSources.push_back({source, tag});
  PlayAudioSource(source, data);
}

void AudioService::StopAllLoopSounds() {
  DropDestroyedSources();
  for (const auto& [source, tag] : _busyAudioSources) {
    if (source->loop) source->Stop();
  }
}

void AudioService::ClearData() {
  // Taken from its place in the world, a distant loop would be heard at full volume.
  StopAllLoopSounds();
  for (const auto& [source, tag] : _busyAudioSources) Recycle(*source);
  _busyAudioSources.clear();
}

void AudioService::PlayMusic() { PlayMusicFrom(0); }

// The music source runs on the real time of each frame, which a long frame does not cap as it caps the game's clock. So
// the timer runs on unscaled time, for what is left of the track, and the next track starts as far into it as this one
// has run past its end. When the next is the same loop, the source runs on where it stands, neither stopped nor started
// again, so that not even a long frame that ends past the seam is heard there.
void AudioService::PlayMusicFrom(double seconds, bool mayRunOn) {
  if (!_settingsService->IsMusic()) return;
  _playNextMusicTween.Kill();
  const AudioData data = _audioDatabase->GetAudioData(_musicTags.at(_currentMusicIndex));
  const bool runsOn = mayRunOn && _musicAudioSource->IsPlaying() && _musicAudioSource->loop &&
                      _musicAudioSource->PlayingClip() == data.audioClip;

  _musicAudioSource->pitch = 1;
  _musicAudioSource->clip = data.audioClip;
  if (data.customVolume) _musicAudioSource->volume = data.volume;
  // A track without a clip gives way to the next in the next frame.
  const double length = data.audioClip ? data.audioClip->Length() : 0;
  if (!runsOn) _musicAudioSource->PlayFrom(length > 0 ? std::fmod(seconds, length) : 0);
  const double from = _musicAudioSource->Position();
  _musicStartedAt = Time::RealtimeSinceStartup() - from;
  const auto left = static_cast<float>(length - from);
  _playNextMusicTween = Tweens::NewSequence(*this)
                            .AppendInterval(left)
                            .AppendCallback([this, length] {
                              const double overrun = Time::RealtimeSinceStartup() - _musicStartedAt - length;
                              _currentMusicIndex = (_currentMusicIndex + 1) % _musicTags.size();
                              PlayMusicFrom(std::max(overrun, 0.0), true);
                            })
                            .SetUnscaledTime();
}

void AudioService::StopMusic() {
  _musicAudioSource->Stop();
  _playNextMusicTween.Kill();
}

void AudioService::PlayButtonSound(KNButton) { PlaySound(_buttonClickTag); }

void AudioService::OnSFXSettingsChanged(bool state) {
  if (!state) StopAllLoopSounds();
}

void AudioService::OnMusicSettingsChanged(bool state) { state ? PlayMusic() : StopMusic(); }

AudioSource& AudioService::GetFreeAudioSource() {
  if (_freeAudioSources.empty()) return CreateAudioSource();
  AudioSource& source = *_freeAudioSources.back();
  _freeAudioSources.pop_back();
  return source;
}

AudioSource& AudioService::CreateAudioSource() {
  std::string name = fmt::format("[SFX_AUDIO_SOURCE_{}]", _audioSourceNum++);
  return SceneObject::Create(std::move(name), _audioSourcesRoot.Get()).AddComponent<AudioSource>();
}

void AudioService::SetupAudioSource(AudioSource& source, bool loop, float spatialBlend, AudioRolloffMode rolloffMode,
                                    float minDistance, float maxDistance) const {
  source.Object().SetParent(_audioSourcesRoot.Get(), Keep::LocalPose);
  source.loop = loop;
  source.spatialBlend = spatialBlend;
  source.rolloffMode = rolloffMode;
  source.minDistance = minDistance;
  source.maxDistance = maxDistance;
}

void AudioService::PlayAudioSource(AudioSource& source, const AudioData& data) {
  source.Stop();
  source.pitch = data.changePitch ? NextPitch(data) : 1;
  source.clip = data.audioClip;
  source.volume = data.customVolume ? data.volume : 1;
  source.Play();
}

float AudioService::NextPitch(const AudioData& data) {
  if (!_pitchDatas.Contains(data.tag)) _pitchDatas.Add(data.tag, {data.pitchResetTimer, data.maxPitch, data.pitchStep});
  PitchData& ramp = _pitchDatas[data.tag];
  ramp.Timer = data.pitchResetTimer;
  const float raised = ramp.CurrentPitch + ramp.PitchStep;
  return std::exchange(ramp.CurrentPitch, raised < 1 ? 1 : std::min(raised, ramp.MaxPitch));
}

void AudioService::UpdatePitch() {
  std::optional<KNTag> expired;
  for (auto& [tag, ramp] : _pitchDatas) {
    if (ramp.Timer > 0) ramp.Timer -= Time::Delta();
    if (ramp.Timer <= 0) expired = tag;
  }
  if (expired) _pitchDatas.Remove(*expired);
}

void AudioService::CheckBusyAudioSources() {
  DropDestroyedSources();
  const auto finished =
      std::ranges::find_if(_busyAudioSources, [](const auto& busy) { return !busy.audioSource->IsPlaying(); });
  if (finished == _busyAudioSources.end()) return;
  Recycle(*finished->audioSource);
  _busyAudioSources.erase(finished);
}

void AudioService::DropDestroyedSources() {
  std::erase_if(_busyAudioSources, [](const auto& busy) { return !busy.audioSource; });
}

void AudioService::Recycle(AudioSource& source) {
  SetupAudioSource(source);
  _freeAudioSources.push_back(source);
}

}  // namespace sandbar
