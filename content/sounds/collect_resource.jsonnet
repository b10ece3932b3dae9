// A round pop. It is short, since a stream of them climbs in pitch.
local play = import 'instruments.libsonnet';

{
  seconds: 0.15,
  peak: 0.8,
  voices: [play.pop(0, 'C5', 1, 0.14), play.chime(0.025, 'C6', 0.12, 0.1)],
}
