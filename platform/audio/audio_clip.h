#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A 16-bit WAV file of the content, used as an Asset. Only its header is held: the samples matter to a device alone.
class AudioClip {
 public:
  // `name` is the path without ".wav". Throws ContentError.
  explicit AudioClip(const std::string& name);

  float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }  // seconds, above 0
  int Channels() const { return _channels; }                                                      // 1 or 2
  int SampleRate() const { return _sampleRate; }                                                  // Hz

  // Channels take turns. What can no longer be read from the file is silence.
  std::vector<int16_t> ReadSamples() const;

 private:
  std::string _path;
  size_t _dataOffset = 0;  // bytes
  size_t _frames = 0;
  int _channels = 0;
  int _sampleRate = 0;
};

}  // namespace platform
