/*
 * Plays the audio sources through OpenAL with a fixed pool of voices. Update lets the voices move
 * on, then walks the roster and offers an idle voice to each playing source that has none; the
 * clip's samples go into a buffer made at first use and kept until the device is destroyed.
 * Without a context the pool stays empty, and Update, SetPaused and Render do nothing. In loopback
 * mode no speakers are opened, and the caller pulls the mix through Render.
 */
#include "platform/devices/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/roster.h"

namespace platform {
namespace {

constexpr size_t kVoices = 48;
constexpr std::chrono::milliseconds kFadeTime{100};  // covers a few turns of the mixer
constexpr int kZeroCrossing = 32;                    // the greatest sample that is heard as silence, -60 dBFS

// Looking for speakers where there are none makes the system's sound libraries print pages of complaints.
ALCdevice* OpenSpeakersQuietly() {
  // The swap is made on the descriptor itself, which also catches what C libraries print; this
  // duplicate is what restores it afterwards.
  const int standardError = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(standardError, STDERR_FILENO);
  close(nowhere);
  close(standardError);
  return device;
}

}  // namespace

AudioDevice::AudioDevice(Output output) : _output(output) {
  if (Open()) {
    _voices = std::vector<AudioVoice>(kVoices);
  } else {
    Log::Info("There is no sound device, so the game will be silent");
  }
}

AudioDevice::~AudioDevice() {
  SetPaused(true);
  // Voices go before the buffers, since OpenAL refuses to delete a buffer that a source still
  // uses; the context then goes before its device.
  _voices.clear();
  for (const Buffer& buffer : _buffers) alDeleteBuffers(1, &buffer.id);
  if (_context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
  }
  if (_device) alcCloseDevice(_device);
}

bool AudioDevice::Open() {
  std::vector<ALCint> attributes = {ALC_HRTF_SOFT, ALC_FALSE};
  if (_output == Output::Loopback) {
    _device = alcLoopbackOpenDeviceSOFT(nullptr);
    attributes.insert(attributes.end(), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  } else {
    _device = OpenSpeakersQuietly();
  }
  // However many sounds pile up, the limiter keeps their sum from clipping.
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  if (_device) _context = alcCreateContext(_device, attributes.data());
  // A device that opened but got no context stays in _device, and the destructor closes it.
  if (!_context) return false;
  alcMakeContextCurrent(_context);
  alDistanceModel(AL_NONE);  // a source works its own roll-off out
  return true;
}

void AudioDevice::Update() {
  if (!_context || _paused) return;
  for (AudioVoice& voice : _voices) voice.Update();
  Roster<AudioSource>::ForEach([this](AudioSource& source) {
    if (source.IsPlaying()) GiveVoice(source);
  });
}

void AudioDevice::GiveVoice(AudioSource& source) {
  // A source that a voice already follows keeps it, so calling this on every update does not start
  // the sound twice.
  if (std::ranges::any_of(_voices, [&source](const AudioVoice& voice) { return voice.Follows(source); })) return;
  const auto idle = std::ranges::find_if(_voices, &AudioVoice::IsIdle);
  // With all 48 voices busy the source goes unheard for now; Update tries again for as long as it
  // is playing.
  if (idle == _voices.end()) return;
  const Buffer& buffer = BufferOf(source.PlayingClip());
  idle->Start(source, buffer.id, buffer.opensMidWave);
}

const AudioDevice::Buffer& AudioDevice::BufferOf(const Asset<AudioClip>& clip) {
  const auto found = std::ranges::find(_buffers, clip, &Buffer::clip);
  if (found != _buffers.end()) return *found;
  const std::vector<int16_t> samples = clip->ReadSamples();
  // One sample for each channel, the clip's opening frame; the clip must hold at least that many.
  const auto first = std::span(samples).first(clip->Channels());
  ALuint id = 0;
  alGenBuffers(1, &id);
  alBufferData(id, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
  // An opening sample of 32 still counts as silence, while 33 or -33 in either channel sets the
  // flag that is handed to the voice.
  const bool opensMidWave = std::ranges::any_of(first, [](int sample) { return std::abs(sample) > kZeroCrossing; });
  return _buffers.emplace_back(clip, id, opensMidWave);
}

void AudioDevice::SetPaused(bool paused) {
  // The exchange stores the new state and yields the old one, so a repeated call neither fades nor
  // waits again.
  if (!_context || std::exchange(_paused, paused) == paused) return;
  for (AudioVoice& voice : _voices) voice.FadeOut();
  // A loopback device mixes only when Render asks it to, so there is nothing to pause or wait for.
  if (_output == Output::Loopback) return;
  if (paused) {
    // The device must go on mixing for the fade to be heard, so the caller is blocked for 100 ms
    // before the pause.
    std::this_thread::sleep_for(kFadeTime);
    alcDevicePauseSOFT(_device);
  } else {
    alcDeviceResumeSOFT(_device);
  }
}

void AudioDevice::Render(std::span<float> samples) {
  // OpenAL counts stereo frames, not floats: a span of 960 floats asks for 480. Without a context
  // the span is left untouched.
  if (_context) alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace platform
