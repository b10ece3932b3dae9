// Two bubbles and a glint.
local play = import 'instruments.libsonnet';

{
  seconds: 0.5,
  peak: 0.8,
  reverb: 0.15,
  voices: [play.pop(0, 'E5', 1, 0.12), play.pop(0.08, 'A5', 0.9, 0.14), play.chime(0.13, 'E6', 0.4, 0.33)],
}
