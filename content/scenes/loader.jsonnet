// The first scene. It runs before there is a container, so it holds no KNView.
local canvas = import 'canvas.libsonnet';
local loadingScreen = import 'loading_screen.libsonnet';
local objects = import 'objects.libsonnet';
local palette = import 'palette.libsonnet';

local footer = [
  canvas.bar('Bar', canvas.at(canvas.top, [0, -10], [400, 34]), palette.yellow, { color: palette.alpha(canvas.ink, 0.6) }),
  canvas.label('Caption', canvas.at(canvas.top, [0, -56], [400, 36]), 'Loading…', canvas.plain(26, palette.white)),
];

objects.files({
  loader: objects.scene('Loader', [
    canvas.overlay('Loading', 1000, [
      objects.component('LoadingScreenView', { contextScene: 'scenes/context', loadingSlider: 'Footer/Bar' }),
    ], loadingScreen(footer)),
  ]),
})
