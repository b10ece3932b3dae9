#pragma once

#include <vector>

#include "framework/ui/kn_ui_database.h"
#include "game/data/audio_database.h"
#include "game/data/generated/vocabulary.h"
#include "game/services/settings_service.h"
#include "platform/audio/audio_source.h"
#include "platform/core/ordered_map.h"
#include "platform/tween/tween.h"

namespace keelson {
class IKNUIService;
}

namespace sandbar {

// The rising pitch of a sound that is played again and again.
struct PitchData {
  float Timer = 0;  // seconds until it is forgotten
  float MaxPitch = 0;
  float PitchStep = 0;
  float CurrentPitch = 1;  // of the next play
};

struct BusyAudioSourceData {
  Handle<AudioSource> audioSource;
  KNTag sfxTag;
};

// Plays the sound effects, on sources that it uses again and again, and the music.
class AudioService final : public IKNService {
 public:
  static constexpr float kMinDistance = 1;  // metres
  static constexpr float kMaxDistance = 25;

  AudioService();

  void Init();
  void Update();

  // The sound moves with its target, and ends with it. Nothing plays while sound is switched off, or while the same
  // sound is playing and may not overlap itself.
  void PlaySound(KNTag tag, bool loop = false, Handle<SceneObject> target = nullptr, float spatialBlend = 0,
                 AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic, float minDistance = kMinDistance,
                 float maxDistance = kMaxDistance);
  void StopAllLoopSounds();
  // Takes every source back from its target. Loops stop; other sounds play to their end.
  void ClearData();

  void PlayMusic();
  void StopMusic();

 private:
  void PlayMusicFrom(double seconds, bool mayRunOn = false);
  void PlayButtonSound(KNButton);
  void OnSFXSettingsChanged(bool state);
  void OnMusicSettingsChanged(bool state);

  AudioSource& GetFreeAudioSource();
  AudioSource& CreateAudioSource();
  void SetupAudioSource(AudioSource& source, bool loop = false, float spatialBlend = 0,
                        AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic, float minDistance = kMinDistance,
                        float maxDistance = kMaxDistance) const;
  void PlayAudioSource(AudioSource& source, const AudioData& data);
  float NextPitch(const AudioData& data);
  void UpdatePitch();
  void CheckBusyAudioSources();
  // A busy source is destroyed with its target.
  void DropDestroyedSources();
  void Recycle(AudioSource& source);

  KNInject<SettingsService> _settingsService{this};
  KNInject<IKNUIService> _uiService;
  KNInject<AudioDatabase> _audioDatabase{this};
  KNInjectMethod _markInit{this, &AudioService::Init};

  Handle<SceneObject> _audioSourcesRoot;
  std::vector<Handle<AudioSource>> _freeAudioSources;
  std::vector<BusyAudioSourceData> _busyAudioSources;  // in the order in which they started
  OrderedMap<KNTag, PitchData> _pitchDatas;
  int _audioSourceNum = 0;
  KNTag _buttonClickTag = KNTags::SFX__Button_Click;

  Handle<AudioSource> _musicAudioSource;
  std::vector<KNTag> _musicTags{KNTags::Music__Music_1};
  size_t _currentMusicIndex = 0;
  Tween _playNextMusicTween;
  double _musicStartedAt = 0;  // the real time since start-up at which the track was, or would have been, at its start
};

}  // namespace sandbar
