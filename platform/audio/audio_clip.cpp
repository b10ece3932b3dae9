/*
 * Checks the header of a WAV file when the clip is made and remembers where the samples lie;
 * ReadSamples later opens the file again to fetch them. Both the format and the samples are found
 * by SeekChunk, which walks the chunks from the first one at each call.
 */
#include "platform/audio/audio_clip.h"

#include <bit>
#include <fstream>
#include <string_view>

#include "platform/content/content_file.h"
#include "platform/core/errors.h"

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie");

constexpr uint16_t kPlainPcm = 1;
constexpr uint32_t kLowestRate = 8000;  // Hz
constexpr uint32_t kHighestRate = 192000;

struct Chunk {
  bool Is(std::string_view wanted) const { return std::string_view(name, sizeof name) == wanted; }

  char name[4];
  uint32_t size;  // bytes
};

// Laid out like the first 16 bytes of the "fmt " chunk; a longer chunk is accepted and its rest
// ignored.
struct Format {
  bool IsPlayable() const {
    return encoding == kPlainPcm && bitsPerSample == 16 && (channels == 1 || channels == 2) &&
           sampleRate >= kLowestRate && sampleRate <= kHighestRate;
  }

  uint16_t encoding, channels;
  uint32_t sampleRate, bytesPerSecond;
  uint16_t bytesPerFrame, bitsPerSample;
};

template <class T>
T ReadRaw(std::istream& file) {
  // Zeroed, so what a short read does not fill matches no chunk name and no playable format.
  T value{};
  file.read(reinterpret_cast<char*>(&value), sizeof value);
  return value;
}

// Leaves the file at the chunk's data, and gives its size; 0 when it is missing or runs past the end of the file.
size_t SeekChunk(std::istream& file, std::string_view name) {
  constexpr std::streamoff kFirstChunk = 12;
  // An earlier read past the end leaves the stream failed, and the seeks would then fail too.
  file.clear();
  const std::streamoff end = file.seekg(0, std::ios::end).tellg();
  for (std::streamoff next = kFirstChunk; next < end;) {
    const auto chunk = ReadRaw<Chunk>(file.seekg(next));
    next += static_cast<std::streamoff>(sizeof chunk + chunk.size);
    if (chunk.Is(name)) return next <= end ? chunk.size : 0;
    // Chunks start at even offsets: one at 36 with 5 bytes of data ends at 49, so the next is at
    // 50.
    next += next % 2;
  }
  return 0;
}

}  // namespace

AudioClip::AudioClip(const std::string& name) : _path(ContentFilePath(name + ".wav")) {
  std::ifstream file(_path, std::ios::binary);
  // The second read takes "WAVE" and four bytes of the next chunk, which does no harm since
  // SeekChunk seeks from the start.
  const bool isWav =
      ReadRaw<Chunk>(file).Is("RIFF") && ReadRaw<Chunk>(file).Is("WAVE") && SeekChunk(file, "fmt ") >= sizeof(Format);
  const auto format = ReadRaw<Format>(file);
  if (!isWav || !format.IsPlayable()) throw ContentError(name + ".wav: not a 16-bit mono or stereo WAV file");
  _channels = format.channels;
  _sampleRate = static_cast<int>(format.sampleRate);
  // Rounds down to whole frames: 10 bytes of stereo make 2.
  _frames = SeekChunk(file, "data") / (sizeof(int16_t) * _channels);
  // This keeps Length above 0, by which AudioSource divides when it loops.
  if (_frames == 0) throw ContentError(name + ".wav: the samples are missing or cut short");
  _dataOffset = file.tellg();
}

std::vector<int16_t> AudioClip::ReadSamples() const {
  std::vector<int16_t> samples(_frames * _channels);
  std::ifstream file(_path, std::ios::binary);
  file.seekg(_dataOffset).read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t));
  return samples;
}

}  // namespace platform
