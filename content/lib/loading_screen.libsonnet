// What the player sees while the game starts, and while the boat sails to the next beach.
local canvas = import 'canvas.libsonnet';
local c = import 'palette.libsonnet';
local around = canvas.around, box = canvas.box, centred = canvas.centred;

local horizon = 0.36;  // of the screen's height
local logo = [0.5, 0.62];  // the anchor of the logo and the lines below it
local band(from, to) = { anchorMin: [0, from], anchorMax: [1, to], sizeDelta: [0, 0] };

local cloud(name, anchor, scale) =
  canvas.node(name, around(anchor, [0, 0], [150, 80]), [], [
    box('Base', centred([150, 44], [0, -18]), canvas.round),
    box('Large', centred([74, 74], [-14, 6]), canvas.round),
    box('Small', centred([52, 52], [30, -2]), canvas.round),
  ]) + { scale: [scale, scale, 1] };

// A row of discs along the top of a band, wide enough for the widest screen.
local wave(name, lift, shift, color, bottomColor) =
  canvas.node(name, band(0, horizon) { anchoredPosition: [0, lift / 2], sizeDelta: [0, lift] }, [], [
    box('Crest %d' % n, around(canvas.top, [n * 90 + shift, -42], [130, 130]), canvas.round { color: color })
    for n in std.range(-13, 13)
  ] + [box('Water', canvas.stretched(top=0), { color: color, bottomColor: bottomColor })]);

// `footer` stands in the sea, 420 by 110.
function(footer) [
  box('Sky', canvas.stretched(), { color: '#58c4f5', bottomColor: '#f4ffff', blocksTouches: true }),
  cloud('Cloud 1', [0.16, 0.88], 1),
  cloud('Cloud 2', [0.86, 0.78], 0.75),
  cloud('Cloud 3', [0.08, 0.6], 0.55),
  wave('Foam', 0, 45, '#b5f6ec', '#b5f6ec'),
  wave('Shallows', -26, 0, c.lagoon, c.lagoon),
  wave('Sea', -74, 45, c.sea, c.deepSea),
  canvas.icon('Logo', around(logo, [0, 66], [280, 280]), 'icons/logo'),
  canvas.label('Name', around(logo, [0, -124], [500, 120]), 'Sandbar', canvas.outlined(100) { outlineWidth: 14 }),
  canvas.label('Motto', around(logo, [0, -198], [500, 40]), 'Build your own beach resort', canvas.plain(26)),
  canvas.node('Footer', around([0.5, 0.14], [0, 0], [420, 110]), [], footer),
]
