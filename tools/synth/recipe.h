#pragma once

#include <istream>
#include <vector>

namespace synth {

constexpr int kSampleRate = 32000;  // Hz

// A value that eases from point to point. A recipe gives it as a number, or as a list of [seconds, value].
struct Curve {
  struct Point {
    double seconds = 0;
    double value = 0;
  };

  double At(double seconds) const;

  std::vector<Point> points;  // at least one, in order of time
};

// One sine wave of a tone. A recipe gives it as [ratio, gain, decay].
struct Partial {
  double ratio = 1;  // of the voice's frequency
  double gain = 1;
  double decay = 0;  // seconds in which it falls by 60 dB; 0 holds it
};

// One note or one burst of noise. The times of its curves count from its own start.
struct Voice {
  double at = 0;       // seconds from the start of the sound
  double seconds = 0;  // how long it lasts
  double gain = 1;
  double pan = 0;                 // -1 is left, 1 is right
  Curve envelope;                 // should start and end at 0, or the voice clicks
  Curve frequency;                // Hz: a tone's pitch, or the middle of a band of noise
  std::vector<Partial> partials;  // none makes the voice noise
  double resonance = 1;           // the Q of a band of noise
  double flutter = 0;             // how deeply the loudness beats, 0 to 1
  Curve flutterRate;              // Hz
};

struct Recipe {
  double seconds = 0;
  bool loop = false;    // what rings on past the end is heard at the start
  bool stereo = false;  // only a mono sound can be placed in space
  double peak = 0;      // the loudest sample is scaled to this, 0 to 1
  double reverb = 0;    // how much of the room is heard, 0 to 1
  std::vector<Voice> voices;
};

// Reads a recipe's JSON, and throws when a field is missing or out of range.
Recipe ReadRecipe(std::istream& input);

}  // namespace synth
