// The first scene. It runs before there is a container, so it holds no KNView.
local animation = import 'animation.libsonnet';
local canvas = import 'canvas.libsonnet';
local loadingScreen = import 'loading_screen.libsonnet';
local objects = import 'objects.libsonnet';
local palette = import 'palette.libsonnet';

// Loading is over in a few frames, after which the slider rests near 0 for the second that the screen stays up. This
// fill runs ahead of it through that second. It is two round ends and a stretched middle.
local travel = 366 * 0.9, fillHeight = 28, fill = canvas.glossy(palette.yellow);
local advance(value) = [[0, value(0)], [0.5, value(0.65)], [1.1, value(1)], [1.2, value(1)]];
local runAhead = canvas.node('Ahead', canvas.around(canvas.left, [3 + fillHeight / 2, 0], [0, 0]), [
  objects.component('Animator', { controller: { layers: [{ states: [{ name: 'Advance', clip: animation.clip(1.2, [
    animation.scale('Middle', advance(function(way) [way, 1, 1])),
    animation.position('End', advance(function(way) [way * travel, 0, 0])),
  ]) }] }] } }),
], [
  canvas.box('Middle', canvas.at(canvas.left, [0, 0], [travel, fillHeight]), fill) + { scale: [0, 1, 1] },
  canvas.box('End', canvas.centred([fillHeight, fillHeight]), fill + canvas.round),
]);

local footer = [
  canvas.bar('Bar', canvas.at(canvas.top, [0, -10], [400, 34]), palette.yellow, { color: palette.alpha(canvas.ink, 0.6) }, [runAhead]),
  canvas.label('Caption', canvas.at(canvas.top, [0, -56], [400, 36]), 'Loading…', canvas.plain(26, palette.white)),
];

objects.files({
  loader: objects.scene('Loader', [
    canvas.overlay('Loading', 1000, [
      objects.component('LoadingScreenView', { contextScene: 'scenes/context', loadingSlider: 'Footer/Bar' }),
    ], loadingScreen(footer)),
  ]),
})
