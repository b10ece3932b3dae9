/*
 * Holds the sound records, each with a clip and its settings for overlap, pitch and volume. After
 * a read, AfterRead() requires the tags to be distinct. GetAudioData() relies on that to find the
 * one record of a tag.
 */
#pragma once

#include <vector>

#include "framework/core/kn_database.h"
#include "game/data/tagged_records.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/asset.h"

namespace sandbar {

struct AudioData {
  KNTag tag;
  // The qualifier is needed because the AudioClip() method below hides the type's bare name inside
  // this struct.
  Asset<platform::AudioClip> audioClip;
  bool ignoreCountLimit = false;  // whether it may overlap itself
  bool changePitch = false;       // whether quick repeats rise in pitch
  float pitchResetTimer = 0;      // seconds of quiet after which the rise is forgotten
  float maxPitch = 0;
  float pitchStep = 0;
  bool customVolume = false;
  float volume = 0;
  FIELDS(tag, audioClip, ignoreCountLimit, changePitch, pitchResetTimer, maxPitch, pitchStep, customVolume, volume)

  KNTag Tag() const { return tag; }
  const Asset<platform::AudioClip>& AudioClip() const { return audioClip; }
  bool IgnoreCountLimit() const { return ignoreCountLimit; }
  bool ChangePitch() const { return changePitch; }
  float PitchResetTimer() const { return pitchResetTimer; }
  float MaxPitch() const { return maxPitch; }
  float PitchStep() const { return pitchStep; }
  bool CustomVolume() const { return customVolume; }
  float Volume() const { return volume; }
};

class AudioDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Audio Database"; }
  const std::vector<AudioData>& AudioDatas() const { return audioDatas; }

  // An empty record when there is none.
  AudioData GetAudioData(KNTag tag) const {
    const AudioData* data = FindByTag(audioDatas, tag, &AudioData::tag);
    // The caller gets a copy, not a pointer into the list. For an unknown tag its numbers are 0
    // and its flags false, so a volume of 0 may also mean that there is no record.
    return data ? *data : AudioData();
  }

  FIELDS(audioDatas)
  void AfterRead(const Reader& reader) const { RequireDistinctTags(reader, "audioDatas", audioDatas, &AudioData::tag); }

 private:
  std::vector<AudioData> audioDatas;
};

}  // namespace sandbar
