// A drawer slides, and its bell rings twice.
local play = import 'instruments.libsonnet';

{
  seconds: 0.42,
  peak: 0.8,
  reverb: 0.1,
  voices: [
    play.noise(0, [[0, 1700], [0.06, 3400]], 0.7, 0.08, 0.006) { resonance: 1.6, flutter: 0.7, flutterRate: 55 },
    play.handDrum(0, 'G4', 0.35),
    play.chime(0.03, 'G6', 0.55, 0.16),
    play.chime(0.095, 'C7', 0.6, 0.32),
    play.chime(0.095, 'C6', 0.45, 0.32),
  ],
}
