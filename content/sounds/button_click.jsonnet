// A soft wooden tap.
local play = import 'instruments.libsonnet';

{
  seconds: 0.1,
  peak: 0.8,
  voices: [play.handDrum(0, 'G5', 1), play.pop(0, 'C5', 0.5, 0.07), play.noise(0, 2600, 0.25, 0.015, 0.001)],
}
