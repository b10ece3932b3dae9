// The voices that the recipes in this folder are made of; tools/synth/recipe.h describes their fields.
// Everything with a pitch is in C major, so that the effects agree with the music.
local semitones = { C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2 };

// 'A4' is 440 Hz.
local hertz(note) = 440 * std.pow(2, semitones[note[0]] / 12 + std.parseInt(note[1]) - 4);

// A voice whose partials die away by themselves. It is damped over the last third of its time.
local struck(at, frequency, gain, seconds, attack, partials) = {
  at: at,
  seconds: seconds,
  gain: gain,
  frequency: frequency,
  envelope: [[0, 0], [attack, 1], [self.seconds * 2 / 3, 1], [self.seconds, 0]],
  partials: partials,
};

// A band of noise that swells for `attack` seconds, falls away quickly and then lingers.
local noise(at, frequency, gain, seconds, attack) = {
  at: at,
  seconds: seconds,
  gain: gain,
  frequency: frequency,
  envelope: [[0, 0], [attack, 1], [attack + (seconds - attack) * 0.4, 0.35], [seconds, 0]],
};

{
  noise: noise,

  marimba(at, note, gain):
    struck(at, hertz(note), gain, 0.9, 0.003, [[1, 1, 1.1], [4, 0.3, 0.22], [9.9, 0.06, 0.06]]),

  // The close pairs of partials beat against each other, which is the pan's shimmer.
  steelPan(at, note, gain): struck(at, hertz(note), gain, 1.3, 0.007, [
    [1, 0.8, 1.6],
    [1.004, 0.15, 1.4],
    [2, 0.45, 1.1],
    [2.009, 0.2, 0.9],
    [3.01, 0.2, 0.55],
    [4.02, 0.08, 0.3],
    [5.4, 0.03, 0.12],
  ]),

  // A nylon string, plucked at about a quarter of its length.
  pluck(at, note, gain, seconds): struck(at, hertz(note), gain, seconds, 0.004, [
    [n, std.abs(std.sin(n * 0.72)) / std.pow(n, 1.25), 1.7 / std.pow(n, 0.8)]
    for n in std.range(1, 7)
  ]),

  // The overtones carry it on a phone's speaker.
  bass(at, note, gain, seconds):
    struck(at, hertz(note), gain, seconds, 0.012, [[1, 1, 2.2], [2, 0.55, 1.3], [3, 0.22, 0.7], [4, 0.08, 0.4]]),

  chime(at, note, gain, seconds): struck(at, hertz(note), gain, seconds, 0.002, [
    [1, 1, seconds * 1.3],
    [2, 0.22, seconds * 0.7],
    [2.76, 0.12, seconds * 0.35],
    [5.4, 0.04, seconds * 0.15],
  ]),

  // A bubble: its pitch slides up to the note.
  pop(at, note, gain, seconds): struck(
    at,
    [[0, hertz(note) * 0.55], [seconds * 0.3, hertz(note)]],
    gain,
    seconds,
    0.003,
    [[1, 1, seconds * 1.5], [2, 0.18, seconds * 0.7]]
  ),

  handDrum(at, note, gain): struck(
    at,
    [[0, hertz(note) * 1.25], [0.025, hertz(note)]],
    gain,
    0.2,
    0.002,
    [[1, 1, 0.25], [1.6, 0.3, 0.1], [2.3, 0.15, 0.05]]
  ),

  shaker(at, gain): noise(at, 6500, gain, 0.11, 0.018) { resonance: 2.2 },

  // A loop of the sea: each wave, given as [seconds, gain], gathers, breaks and hisses back down the sand.
  surf(seconds, waves): {
    // Two halves overlap all the way round, so that the distant roar has no seam.
    local roar(at) = {
      at: at,
      seconds: seconds,
      gain: 0.55,
      frequency: 230,
      envelope: [[0, 0], [seconds * 0.3, 1], [seconds * 0.7, 1], [seconds, 0]],
    },
    local wave(at, gain) = [
      noise(at, [[0, 160], [2, 420], [5.5, 190]], gain * 1.5, 6, 2),
      noise(at + 1.1, [[0, 450], [1.1, 1100], [4.5, 600]], gain * 0.6, 5, 1.1) { resonance: 0.9 },
      noise(at + 2, [[0, 1800], [4, 3600]], gain * 0.13, 4.8, 1)
      { resonance: 1.3, flutter: 0.2, flutterRate: [[0, 9], [4, 4]] },
    ],
    seconds: seconds,
    loop: true,
    peak: 0.9,
    voices: [roar(0), roar(seconds / 2)] + std.flatMap(function(each) wave(each[0], each[1]), waves),
  },
}
