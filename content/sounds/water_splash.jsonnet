// A plunge, its spray, and the drops that fall back.
local play = import 'instruments.libsonnet';

local drops = [[0.16, 'A5'], [0.25, 'E6'], [0.31, 'G5'], [0.42, 'D6'], [0.54, 'C6']];

{
  seconds: 0.9,
  peak: 0.8,
  reverb: 0.15,
  voices: [
    play.pop(0, 'G3', 0.35, 0.16),
    play.noise(0, [[0, 700], [0.08, 1700], [0.5, 900]], 1.2, 0.55, 0.02),
    play.noise(0.04, [[0, 4200], [0.7, 2800]], 0.35, 0.8, 0.08)
    { resonance: 1.5, flutter: 0.5, flutterRate: [[0, 31], [0.7, 14]] },
  ] + [play.pop(drop[0], drop[1], 0.17 - 0.2 * drop[0], 0.06) for drop in drops],
}
