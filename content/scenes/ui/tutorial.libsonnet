// The hint and the vignette, which wait for a tutorial to call on them.
local canvas = import 'canvas.libsonnet';
local controls = import 'controls.libsonnet';
local o = import 'objects.libsonnet';
local c = import 'palette.libsonnet';
local component = o.component;

[
  // The mask marks the whole screen in the stencil, the hole unmarks itself, and the shade covers what is left.
  canvas.overlay('Vignette', controls.order.vignette, [
    component('TutorialVignetteView', { vignetteRoot: 'Overlay', tutorialMaskElementView: 'Overlay/Hole' }),
  ], [
    canvas.box('Overlay', canvas.stretched(), {}, [
      canvas.box('Hole', canvas.centred([0, 0]), { cornerRadius: 22 })
      + canvas.with([component('TutorialMaskElementView', { fitOnAfterFrame: true, edgeSmoothing: 0.5 })]),
      canvas.box('Shade', canvas.stretched(), { color: c.alpha(canvas.shade, 0.7), blocksTouches: true })
      + canvas.with([component('UnmaskraycastFilter', { targetUnmask: '../Hole' })]),
    ]) + canvas.with([component('Mask')]) + canvas.hidden,
  ]),

  controls.screen('Screens/Tutorial Hint', controls.order.hint, 'TutorialHintScreenView', {
    hintText: 'Safe Area/Hint/Text',
    hintBackGraphic: 'Safe Area/Hint/Back',
    hintBackButton: 'Safe Area/Hint/Got It',
  }, [
    controls.safeArea([
      canvas.node('Hint', canvas.at(canvas.bottom, [0, 120], [480, 140]), [], [
        canvas.box('Back', canvas.stretched(), canvas.card + canvas.glossy(c.blue)) + canvas.hidden,
        canvas.label('Text', canvas.stretched(24, top=14, bottom=30), '', canvas.outlined(28) { fit: 'Wrap' })
        + canvas.hidden,
        controls.face('Got It', canvas.around(canvas.bottom, [0, -8], [170, 62]), canvas.raised(c.green), [
          canvas.label('Text', canvas.stretched(), 'Got it', canvas.outlined(27, '#1b6b34')),
        ]) + canvas.with([component('Button')]) + canvas.hidden,
      ]),
    ]),
  ]),
]
