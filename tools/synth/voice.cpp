/*
 * Renders one voice as mono samples. The voice is either filtered noise, when it has no partials,
 * or a sum of sine waves, and ShapeLoudness then applies gain, envelope and flutter to the whole.
 * Pan and start time are not applied here. The same voice and seed give the same samples.
 */
#include "tools/synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;  // in one sample
constexpr double kHighest = 0.45 * kSampleRate;                          // Hz; anything above would alias
constexpr double kInaudible = 1e-4;

double SecondsAt(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

void AddPartial(Samples& samples, const Curve& frequency, const Partial& partial) {
  // The factor per sample that reaches 0.001 after `decay` seconds: with 0.5 s, after 16000
  // samples.
  const double fall = partial.decay > 0 ? std::pow(0.001, 1 / (partial.decay * kSampleRate)) : 1;
  double level = partial.gain;
  double phase = 0;
  for (std::size_t i = 0; i < samples.size() && level > kInaudible; ++i) {
    const double hertz = frequency.At(SecondsAt(i)) * partial.ratio;
    if (hertz < kHighest) samples[i] += level * std::sin(phase);
    // The phase is summed up sample by sample, so a changing pitch makes no jumps. It also runs on
    // while the partial is too high to be heard.
    phase += hertz * kRadiansPerHertz;
    level *= fall;
  }
}

// White noise through a state-variable band-pass, which stays stable while its frequency sweeps.
void AddNoise(Samples& samples, const Voice& voice, unsigned seed) {
  std::mt19937 random(seed);
  const double damping = 1 / voice.resonance;
  double band = 0;
  double low = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Maps the generator's range to -1 to 1.
    const double white = 2.0 * random() / std::mt19937::max() - 1;
    // The limit keeps the angle at 0.45 pi or less, short of pi / 2, where the tangent has no
    // bound.
    const double step = std::tan(std::min(voice.frequency.At(SecondsAt(i)), kHighest) * kRadiansPerHertz / 2);
    const double output = (band + step * (white - low)) / (1 + step * (step + damping));
    band = 2 * output - band;
    low += 2 * step * output;
    // The band-pass amplifies its middle by the resonance, and the damping takes that back.
    samples[i] += output * damping;
  }
}

void ShapeLoudness(Samples& samples, const Voice& voice) {
  double phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Starts at full loudness and dips to 1 - flutter: with 0.5 it swings between 1 and 0.5.
    const double beat = 1 - voice.flutter * (1 - std::cos(phase)) / 2;
    samples[i] *= voice.gain * voice.envelope.At(SecondsAt(i)) * beat;
    phase += voice.flutterRate.At(SecondsAt(i)) * kRadiansPerHertz;
  }
}

}  // namespace

Samples RenderVoice(const Voice& voice, unsigned seed) {
  Samples samples(SampleCount(voice.seconds));
  if (voice.partials.empty()) AddNoise(samples, voice, seed);
  for (const Partial& partial : voice.partials) AddPartial(samples, voice.frequency, partial);
  ShapeLoudness(samples, voice);
  return samples;
}

}  // namespace synth
