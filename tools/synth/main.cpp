// Turns the recipe of a sound, as JSON, into a 16-bit WAV file. The recipes are in content/sounds/.
#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>

#include "tools/synth/mix.h"

namespace synth {
namespace {

// Puts the lowest byte first, whatever the machine's own order. A negative sample converts to its
// two's complement, so -1 in two bytes becomes FF FF.
void WriteLittleEndian(std::ostream& output, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) output.put(static_cast<char>(value >> (8 * i)));
}

void WriteWav(std::ostream& output, const std::vector<Samples>& channels) {
  const std::size_t frameBytes = 2 * channels.size();
  // The first channel's length stands for all, so the channels must be equally long.
  const std::size_t dataBytes = frameBytes * channels[0].size();
  output << "RIFF";
  // The size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // chunk's head, and the data.
  WriteLittleEndian(output, 36 + dataBytes, 4);
  output << "WAVEfmt ";
  WriteLittleEndian(output, 16, 4);  // bytes of format that follow
  WriteLittleEndian(output, 1, 2);   // plain PCM
  WriteLittleEndian(output, channels.size(), 2);
  WriteLittleEndian(output, kSampleRate, 4);
  // Bytes per second, 128000 in stereo.
  WriteLittleEndian(output, kSampleRate * frameBytes, 4);
  WriteLittleEndian(output, frameBytes, 2);
  WriteLittleEndian(output, 16, 2);  // bits in a sample
  output << "data";
  WriteLittleEndian(output, dataBytes, 4);
  for (std::size_t i = 0; i < channels[0].size(); ++i) {
    // The channels alternate sample by sample. A sample of 1 becomes 32767, and anything beyond 1
    // would wrap round.
    for (const Samples& channel : channels) WriteLittleEndian(output, std::lround(channel[i] * INT16_MAX), 2);
  }
}

}  // namespace
}  // namespace synth

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: synth RECIPE.json SOUND.wav\n";
    return 2;
  }
  try {
    std::ifstream input(argv[1]);
    const auto channels = synth::Mix(synth::ReadRecipe(input));
    std::ofstream output(argv[2], std::ios::binary);
    synth::WriteWav(output, channels);
    // Streams do not throw by themselves, so this check catches both a file that did not open and
    // a failed write.
    if (!output.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
