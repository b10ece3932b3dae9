// What the screens share: their canvases, buttons, and the frame of a pop-up.
local canvas = import 'canvas.libsonnet';
local graph = import 'graph.libsonnet';
local ids = import 'ids.libsonnet';
local o = import 'objects.libsonnet';
local c = import 'palette.libsonnet';
local component = o.component;

{
  margin:: 14,

  // The order of the canvases, from the back. The wallet stays in front of the upgrades that it pays for.
  order:: { joystick: 0, edgeArrow: 1, task: 2, upgrades: 3, game: 4, settings: 5, vignette: 6, hint: 7, loading: 8 },

  // Hidden until the UI service shows it.
  screen(path, order, view, fields, children, components=[])::
    canvas.overlay(std.split(path, '/')[1], order, [
      component('CanvasGroup', { alpha: 0, interactable: false, blocksTouches: false }),
      component(view, { _screen: ids.screen(path) } + fields),
    ] + components, children),

  safeArea(children):: canvas.node('Safe Area', canvas.stretched(), [component('SafeAreaView')], children),

  clickable(path, view='ButtonView', fields={})::
    canvas.with([component('Button'), component(view, { button: ids.button(path) } + fields)]),
  // Not yet clickable. Its pivot should be its middle, toward which it shrinks under a finger.
  face(name, rect, style, children):: canvas.box(name, rect, style { blocksTouches: true }, children),
  iconFace(name, anchor, position, side, style, icon)::
    $.face(name, canvas.around(anchor, position, [side, side]), style, [
      canvas.icon('Icon', canvas.centred([side * 0.68, side * 0.68]), icon),
    ]),

  fade(from, to, seconds)::
    if to > from then component('FadeCurveScreenAnimation', { time: seconds, fadeCurve: [[0, from], [0.5, to]] })
    else component('FadeTweenScreenAnimation', { time: seconds, endValue: to }),

  // A card with a title and a close button over the dimmed game, and the graph that opens and closes it. A tap above
  // the card closes it too. `body` lies in 'Safe Area/Card/Body'; `opensOn` and `closesOn` are lists of conditions.
  popUp(path, order, view, fields, look, body, opensOn, closesOn=[])::
    local card = 'Safe Area/Card', headerHeight = 78, close = path + '/Close';
    local cardRect = canvas.at(look.anchor, [0, look.lift], [508, look.bodyHeight + headerHeight + 36]);
    local headerRect = canvas.at(canvas.top, [0, -10], [488, headerHeight - 4]);
    local outsideRect = canvas.around(canvas.top, [0, 8], [4000, 2000]) { pivot: canvas.bottom };
    local closing = closesOn + [graph.clicked(close)];
    $.screen(path, order, view, fields {
      showAnimations: [
        $.fade(0, 1, 0.25),
        component('ScaleCurveScreenAnimation', {
          time: 0.25,
          scaleCurve: [[0, 0.8], [0.45, 1.03], [0.8, 1]],
          rectTransform: card,
        }),
      ],
      closeAnimations: [
        $.fade(1, 0, 0.15),
        component('ScaleTweenScreenAnimation', { time: 0.15, endValue: 0.9, rectTransform: card }),
      ],
    }, [
      canvas.box('Dim', canvas.stretched(), { color: c.alpha(canvas.shade, look.dim), blocksTouches: true }),
      $.safeArea([
        $.face('Card', cardRect, canvas.card { cornerRadius: 34 }, [
          canvas.box('Header', headerRect, canvas.glossy(look.color) { cornerRadius: 26 }, [
            canvas.icon('Icon', canvas.at(canvas.left, [12, 0], [60, 60]), look.icon),
            canvas.label('Title', canvas.stretched(80), look.title, canvas.outlined(34, c.darker(look.color, 0.5))),
          ]),
          canvas.node('Body', canvas.stretched(16, top=headerHeight + 18, bottom=18), [], body),
          $.iconFace('Close', canvas.topRight, [-47, -45], 60, canvas.raised(c.coral), 'icons/close')
          + $.clickable(close),
          $.face('Outside', outsideRect, { color: '#00000000' }, []) + $.clickable(close),
        ]),
      ]),
    ], [
      component('FSMOwner', {
        states: [
          { name: 'Never Shown' },
          { name: 'Open', actions: [graph.onScreen('ShowScreenActionTask', path)] },
          { name: 'Closed', actions: [graph.onScreen('CloseScreenActionTask', path)] },
        ],
        anyState: [{ to: 'Open', condition: condition } for condition in opensOn]
                  + [{ to: 'Closed', condition: condition } for condition in closing],
      }),
      component('KNGraphRunnerView'),
    ]),
}
