// The parts that everything on a canvas is made of, and the interface's look. Lengths are canvas units, y is up.
local o = import 'objects.libsonnet';
local c = import 'palette.libsonnet';
local component = o.component;

{
  // Anchors.
  top:: [0.5, 1],
  bottom:: [0.5, 0],
  left:: [0, 0.5],
  right:: [1, 0.5],
  topLeft:: [0, 1],
  topRight:: [1, 1],
  bottomLeft:: [0, 0],
  middle:: [0.5, 0.5],

  // Rectangles: one whose own corner or edge is tied to its parent's, one with its middle there, one that fills it.
  at(anchor, position, size):: $.around(anchor, position, size) { pivot: anchor },
  around(anchor, position, size)::
    { anchorMin: anchor, anchorMax: anchor, anchoredPosition: position, sizeDelta: size },
  centred(size, position=[0, 0]):: $.around($.middle, position, size),
  stretched(left=0, right=left, top=0, bottom=top):: {
    anchorMin: [0, 0],
    anchorMax: [1, 1],
    anchoredPosition: [(left - right) / 2, (bottom - top) / 2],
    sizeDelta: [-left - right, -top - bottom],
  },

  node(name, rect, components=[], children=[])::
    o.object(name, {}, [component('RectTransform', rect)] + components, children),
  // Touches pass through an image unless its style says otherwise.
  image(style):: component('Image', { blocksTouches: false } + style),
  box(name, rect, style, children=[]):: $.node(name, rect, [$.image(style)], children),
  icon(name, rect, sprite):: $.box(name, rect, { sprite: sprite }),
  label(name, rect, text, style):: $.node(name, rect, [component('Text', { text: text } + style)]),
  row(name, rect, children, spacing=6, alignment='Center')::
    $.node(name, rect, [component('HorizontalLayoutGroup', { spacing: spacing, alignment: alignment })], children),

  // Mixins: box(...) + hidden + with([component]).
  hidden:: { active: false },
  with(components):: { components+: components },

  // A canvas over the whole screen.
  overlay(name, sortingOrder, components=[], children=[])::
    $.node(name, {}, [component('Canvas', { sortingOrder: sortingOrder })] + components, children),

  // A Slider. Its fill is always at least as wide as it is high, which keeps its ends round.
  bar(name, rect, color, trackStyle, children=[])::
    local inset = 3, height = rect.sizeDelta[1] - 2 * inset;
    $.box(name, rect, $.round + trackStyle, [
      $.node('Travel', $.stretched(inset + height / 2, top=inset), [], [
        $.box('Fill', $.stretched(-height / 2, top=0), $.round + $.glossy(color)),
      ]),
    ] + children) + $.with([component('Slider', { fillRect: 'Travel/Fill' })]),

  // The icons are drawn with this line too.
  ink:: '#28466e',
  softInk:: '#5b7596',
  shade:: '#0b4396',  // bluer than it looks: over sand, grey would turn to mud
  paleBlue:: '#e2f3fc',

  // Styles of images.
  round:: { cornerRadius: 1000 },
  glossy(color):: { color: c.lighter(color, 0.22), bottomColor: color },
  floating:: { shadowColor: c.alpha($.ink, 0.3), shadowOffset: [0, -5], shadowSoftness: 14 },
  card:: $.floating { color: c.white, bottomColor: '#f4fafe', cornerRadius: 26 },
  raised(color):: $.glossy(color) { cornerRadius: 20, shadowColor: c.darker(color, 0.3), shadowOffset: [0, -5] },

  // Styles of texts.
  plain(fontSize, color=$.ink):: { fontSize: fontSize, color: color, fit: 'Shrink' },
  outlined(fontSize, outlineColor=$.ink, color=c.white):: $.plain(fontSize, color) {
    outlineWidth: fontSize * 0.11,
    outlineColor: outlineColor,
    shadowOffset: [0, -fontSize * 0.06],
  },
}
