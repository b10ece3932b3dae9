// The interface. It stays loaded for the whole run.
local canvas = import 'canvas.libsonnet';
local loadingScreen = import 'loading_screen.libsonnet';
local o = import 'objects.libsonnet';
local c = import 'palette.libsonnet';
local controls = import 'ui/controls.libsonnet';
local hud = import 'ui/hud.libsonnet';
local popUps = import 'ui/pop_ups.libsonnet';
local tutorial = import 'ui/tutorial.libsonnet';

// Covers the change of levels. The loader scene has its own, since this one comes too late for the start.
local sailing = controls.screen('Screens/Loading', controls.order.loading, 'ScreenAnimationView', {
  showAnimations: [controls.fade(0, 1, 0.3)],
  closeAnimations: [controls.fade(1, 0, 0.4) { delay: 0.8 }],
}, loadingScreen([
  canvas.label('Caption', canvas.stretched(), 'Sailing to a new beach…', canvas.plain(30, c.white)),
]));

o.files({ ui: o.scene('UI', hud + popUps + tutorial + [sailing]) })
