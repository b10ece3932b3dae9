// A run up the marimba into a bright chord.
local play = import 'instruments.libsonnet';

local run = ['C5', 'E5', 'G5', 'A5'];
local sparkle = ['E6', 'G6', 'C7', 'E7'];

{
  seconds: 1.4,
  peak: 0.8,
  reverb: 0.3,
  voices: [play.marimba(0.065 * i, run[i], 0.7) for i in std.range(0, 3)]
          + [play.steelPan(0.27, note, 0.45) { seconds: 1 } for note in ['E5', 'G5', 'C6']]
          + [play.chime(0.34 + 0.07 * i, sparkle[i], 0.24 - 0.04 * i, 0.55) for i in std.range(0, 3)]
          + [play.noise(0, [[0, 900], [0.35, 5000]], 0.14, 0.6, 0.26) { resonance: 2 }],
}
