// Particles, one unit across, and white where their system colours them.
local c = import 'palette.libsonnet';
local s = import 'shapes.libsonnet';

local heart = s.symmetric([[0, 0.24], [0.12, 0.42], [0.3, 0.46], [0.46, 0.34], [0.5, 0.14], [0.38, -0.1], [0, -0.46]]);
local sole = s.symmetric([[0.1, 0.5], [0.26, 0.32], [0.24, 0.05], [0.17, -0.35], [0.08, -0.5]]);

s.files({
  dot: [s.plate(s.oval(0.5, 0.5, 10), 0, c.white)],
  puff: [
    s.plate(s.oval(0.5, 0.5, 12), 0, '#e6eefa'),
    s.plate(s.oval(0.42, 0.4, 10), 0, c.white).at(-0.04, 0.07, -0.01),
  ],
  confetti: [s.plate(s.rectangle(1, 0.6), 0, c.white)],
  sparkle: [s.plate(s.star(0.5, 0.15, 4), 0, c.white)],
  star: [s.plate(s.star(0.5, 0.25), 0, c.white)],
  heart: [s.plate(heart, 0, '#ff4d7e'), s.plate(s.oval(0.08, 0.06, 6), 0, c.white).at(-0.26, 0.28, -0.01)],
  footprint: [s.extrude(sole, 0, c.white)],
  patch: [s.disc(0.5, c.white, 10)],
  ring: [s.lathe([[0.5, 0], [0.44, 0]], c.white, 24)],
})
