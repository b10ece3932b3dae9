// A note flicked onto a pile, with a small clink.
local play = import 'instruments.libsonnet';

{
  seconds: 0.16,
  peak: 0.8,
  voices: [
    play.noise(0, [[0, 2000], [0.04, 3800]], 0.45, 0.05, 0.006) { resonance: 1.5 },
    play.pop(0, 'G4', 0.5, 0.07),
    play.chime(0.012, 'G5', 0.8, 0.14),
  ],
}
