// A little two-stroke: it catches, blips once, opens up and draws away over the water.
local play = import 'instruments.libsonnet';

// Firings a second.
local revs = [[0, 34], [0.22, 46], [0.42, 104], [0.68, 62], [1.3, 138], [1.9, 146], [2.7, 124]];
local scaled(factor) = [[point[0], point[1] * factor] for point in revs];
local running = {
  seconds: 2.7,
  envelope: [[0, 0], [0.05, 0.55], [0.22, 0.6], [0.42, 0.95], [0.68, 0.65], [1.2, 1], [1.6, 0.8], [2.7, 0]],
};

{
  seconds: 2.8,
  peak: 0.8,
  reverb: 0.08,
  voices: [
    // The exhaust note. Every other firing is weaker, which makes it burble.
    running {
      gain: 0.3,
      frequency: revs,
      partials: [
        [n, (if n == 1 then 0.6 else 1) / std.pow(n, 0.85) / (1 + std.pow(n / 11, 4)), 0]
        for n in std.range(1, 18)
      ],
      flutter: 0.5,
      flutterRate: scaled(0.5),
    },
    running { gain: 0.9, frequency: scaled(8), resonance: 1.8, flutter: 1, flutterRate: revs },
    play.noise(0.8, [[0, 1200], [1, 2600]], 0.16, 1.9, 0.7) { resonance: 1.2 },
  ],
}
