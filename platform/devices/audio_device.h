#pragma once

#include <span>
#include <vector>

#include "platform/devices/audio_voice.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace platform {

// Makes the audio sources heard, through OpenAL Soft. There is one at a time.
class AudioDevice {
 public:
  enum class Output {
    Speakers,
    Loopback,  // nothing is mixed until Render asks for it
  };
  static constexpr int kLoopbackRate = 48000;  // Hz

  // Where there is no sound device it says so, and stays silent.
  explicit AudioDevice(Output output = Output::Speakers);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Brings what is heard into line with the sources. Call it after each frame.
  void Update();
  // A pause fades everything out and lets the mixer sleep. After it, Update takes each sound up where its source is.
  void SetPaused(bool paused);
  // Mixes the next stretch of a loopback device: left and right take turns, and full scale is 1.
  void Render(std::span<float> samples);

 private:
  struct Buffer {
    Asset<AudioClip> clip;
    unsigned id;
    bool opensMidWave;
  };

  bool Open();
  const Buffer& BufferOf(const Asset<AudioClip>& clip);
  void GiveVoice(AudioSource& source);

  Output _output;
  ALCdevice_struct* _device = nullptr;
  ALCcontext_struct* _context = nullptr;
  std::vector<AudioVoice> _voices;
  std::vector<Buffer> _buffers;
  bool _paused = false;
};

}  // namespace platform
