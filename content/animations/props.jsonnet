local a = import 'animation.libsonnet';
local o = import 'objects.libsonnet';
local props = import 'props.libsonnet';

local zero = [0, 0, 0], one = [1, 1, 1];
local once(length, tracks) = a.layer('Once', a.clip(length, tracks));
local rocking = a.looping(4, [
  a.position('Hull/Body', a.swing(4, zero, [0, 0.05, 0])),
  a.rotation('Hull/Body', a.swing(4, zero, [0.8, 0, 1.8], 0.25)),
]);

o.files({
  flies: a.looping(1.5, [
    a.rotation('Swarm', [[0, zero], [1.5, [0, 360, 0]]]),
    a.position('Swarm', a.swing(1.5, zero, [0.08, 0.12, 0], times=3)),
  ]),
  press: a.looping(4, [
    a.rotation('Screw', a.swing(4, zero, [0, -170, 0])),
    a.position('Screw', a.swing(4, [0, -0.04, 0.4], [0, 0.09, 0])),
  ]),
  direction_arrow: a.looping(0.8, [
    a.position('Arrow', a.swing(0.8, [0, 0.1, 0], [0, 0, 0.1])),
    a.scale('Arrow', a.swing(0.8, [0.9, 1, 0.9], [0.06, 0, 0.06])),
  ]),
  // It bobs up and down the screen, and at its lowest its tip is on the target.
  point_arrow: a.looping(0.9, [a.position('Arrow', a.swing(0.9, props.pointArrowHover, [0, 0.1, 0.12]))]),
  wave: { layers: [
    once(1, [a.scale('Swell', [[0, [0.6, 0.02, 0.5]], [0.6, [0.95, 0.85, 0.95]], [1, one]])]),
    a.looping(1.2, [
      a.position('Swell/Crest', a.swing(1.2, zero, [0.1, 0.02, 0])),
      a.scale('Swell/Crest', a.swing(1.2, one, [0, 0.02, 0.18], times=2)),
    ]).layers[0],
  ] },
  yacht: rocking,
  yacht_sailing: { layers: rocking.layers + [once(3, [
    a.position('Hull', [[t / 2, [0, 0, t * t / 2]] for t in std.range(0, 6)]),
    a.rotation('Hull', [[0, zero], [1.5, [-3, 0, 0]]]),
  ])] },
})
