// The first scene. It runs before there is a container, so it holds no KNView.
local a = import 'animation.libsonnet';
local canvas = import 'canvas.libsonnet';
local loadingScreen = import 'loading_screen.libsonnet';
local o = import 'objects.libsonnet';
local c = import 'palette.libsonnet';

// Loading is over in a few frames, after which the slider rests near 0 for the second that the screen stays up. This
// fill runs ahead of it through that second. It is two round ends and a stretched middle.
local travel = 366 * 0.9, fillHeight = 28, fill = canvas.glossy(c.yellow);
local advance(value) = [[0, value(0)], [0.5, value(0.65)], [1.1, value(1)], [1.2, value(1)]];
local advancing = a.clip(1.2, [
  a.scale('Middle', advance(function(way) [way, 1, 1])),
  a.position('End', advance(function(way) [way * travel, 0, 0])),
]);
local runAhead = canvas.node('Ahead', canvas.around(canvas.left, [3 + fillHeight / 2, 0], [0, 0]), [
  o.component('Animator', { controller: { layers: [a.layer('Advance', advancing)] } }),
], [
  canvas.box('Middle', canvas.at(canvas.left, [0, 0], [travel, fillHeight]), fill) + { scale: [0, 1, 1] },
  canvas.box('End', canvas.centred([fillHeight, fillHeight]), fill + canvas.round),
]);

local track = { color: c.alpha(canvas.ink, 0.6) };
local footer = [
  canvas.bar('Bar', canvas.at(canvas.top, [0, -10], [400, 34]), c.yellow, track, [runAhead]),
  canvas.label('Caption', canvas.at(canvas.top, [0, -56], [400, 36]), 'Loading…', canvas.plain(26, c.white)),
];

o.files({
  loader: o.scene('Loader', [
    canvas.overlay('Loading', 1000, [
      o.component('LoadingScreenView', { contextScene: 'scenes/context', loadingSlider: 'Footer/Bar' }),
    ], loadingScreen(footer)),
  ]),
})
