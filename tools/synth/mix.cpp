#include "tools/synth/mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace synth {
namespace {

constexpr double kRoomSeconds = 1.3;  // in which the reverb falls by 60 dB
constexpr double kFadeSeconds = 0.03;

// Adds `gain` times `source` to `target` from `offset` on, and lengthens the target as needed.
void Add(Samples& target, const Samples& source, std::size_t offset, double gain) {
  target.resize(std::max(target.size(), offset + source.size()));
  for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

// Echoes every `delay` samples, each duller than the last.
Samples Echoes(const Samples& dry, std::size_t delay) {
  const double feedback = std::pow(0.001, delay / (kRoomSeconds * kSampleRate));
  Samples wet(dry.size());
  double dulled = 0;
  for (std::size_t i = delay; i < dry.size(); ++i) {
    dulled += 0.6 * (dry[i - delay] + feedback * wet[i - delay] - dulled);
    wet[i] = dulled;
  }
  return wet;
}

// An all-pass filter: it smears the echoes in time and leaves their colour alone.
void Diffuse(Samples& samples, std::size_t delay) {
  Samples line(delay);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double delayed = line[i % delay];
    line[i % delay] = samples[i] + 0.6 * delayed;
    samples[i] = delayed - 0.6 * line[i % delay];
  }
}

// The delays are primes, so that the echoes do not pile up. Each side hears a slightly different room.
void AddReverb(Samples& samples, double amount, std::size_t side) {
  samples.resize(samples.size() + SampleCount(kRoomSeconds));
  Samples room;
  for (std::size_t delay : {809, 937, 1049, 1171, 1301, 1427}) Add(room, Echoes(samples, delay + 30 * side), 0, 0.25);
  for (std::size_t delay : {373, 211, 79}) Diffuse(room, delay + 18 * side);
  Add(samples, room, 0, amount);
}

void WrapAround(Samples& samples, std::size_t length) {
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void FadeOut(Samples& samples, std::size_t length) {
  samples.resize(length);
  const std::size_t fade = std::min(length, SampleCount(kFadeSeconds));
  for (std::size_t i = 0; i < fade; ++i) samples[length - 1 - i] *= static_cast<double>(i) / fade;
}

void Normalise(std::vector<Samples>& channels, double peak) {
  double loudest = 0;
  for (const Samples& channel : channels) {
    for (double sample : channel) loudest = std::max(loudest, std::abs(sample));
  }
  if (loudest == 0) throw std::invalid_argument("the recipe makes no sound");
  for (Samples& channel : channels) {
    for (double& sample : channel) sample *= peak / loudest;
  }
}

}  // namespace

std::vector<Samples> Mix(const Recipe& recipe) {
  std::vector<Samples> channels(recipe.stereo ? 2 : 1);
  unsigned seed = 0;
  for (const Voice& voice : recipe.voices) {
    const Samples samples = RenderVoice(voice, ++seed);
    const double angle = recipe.stereo ? (voice.pan + 1) * std::numbers::pi / 4 : 0;
    Add(channels[0], samples, SampleCount(voice.at), std::cos(angle));
    if (recipe.stereo) Add(channels[1], samples, SampleCount(voice.at), std::sin(angle));
  }
  for (std::size_t side = 0; side < channels.size(); ++side) {
    if (recipe.reverb > 0) AddReverb(channels[side], recipe.reverb, side);
    (recipe.loop ? WrapAround : FadeOut)(channels[side], SampleCount(recipe.seconds));
  }
  Normalise(channels, recipe.peak);
  return channels;
}

}  // namespace synth
