local c = import 'palette.libsonnet';
local scenery = import 'scenery.libsonnet';
local s = import 'shapes.libsonnet';
local crown = scenery.palmCrown;

local trunk =
  local count = 6, along(i) = [crown[0] * std.pow(i / count, 1.8), crown[1] * i / count, 0];
  [
    s.rod(along(i), along(i + 1.08), 0.22 - 0.016 * i, c.mix(c.darkWood, c.wood, 0.45), 6, 0.29 - 0.018 * i)
    { topColor: c.mix(c.wood, c.paleWood, 0.3) }
    for i in std.range(0, count - 1)
  ];

// An arched leaf along +z, folded at its rib, with a notch after each pair of leaflets.
local frond(length, rise, droop, color, tipColor) =
  local widths = [0.04, 0.17, 0.22, 0.2, 0.13, 0], count = 5;
  local rib(t) = [0, rise * t - droop * t * t, length * t];
  local edge(t, width) = [width * length, rib(t)[1] - 0.4 * width * length, rib(t)[2]];
  local shade(i) = c.mix(color, tipColor, i / count);
  [
    s.polygon(
      [rib(i / count), rib((i + 1) / count)]
      + (if i + 1 < count then [edge((i + 1.12) / count, widths[i + 1])] else [])
      + [edge((i + 0.22) / count, widths[i] * 0.8)],
      [shade(i), shade(i + 1)] + (if i + 1 < count then [shade(i + 1)] else []) + [shade(i)]
    ).mirrored() { twoSided: true }
    for i in std.range(0, count - 1)
  ];

local blades(color, height) = [
  local points = [[-0.07, 0, 0.05], [0, height * (0.7 + 0.3 * s.noise(i)), 0.4], [0.07, 0, 0.05]];
  s.group([s.polygon(points, [color, c.lime, color]) { twoSided: true }]).turned(0, i * 51, 0)
  for i in std.range(0, 6)
];
local blossom(color) = [s.extrude(s.star(0.2, 0.13), 0, color), s.disc(0.06, c.yellow, 5).at(0, 0.012, 0)];
local mound(radius, color, topColor) =
  s.lathe([[radius * 0.85, 0], [radius, radius * 0.5], [radius * 0.68, radius * 1.1], [0, radius * 1.35]], color, 7)
  { topColor: topColor };
local bush = [
  mound(0.75, c.darkLeaf, '#6fd45a'),
  mound(0.55, c.darkLeaf, c.leaf).at(0.75, 0, -0.15),
  mound(0.48, c.darkLeaf, '#86dc5c').at(-0.66, 0, -0.28),
];
local flowers(colors) = [
  blades(c.darkLeaf, 0.3),
  [
    s.group(blossom(colors[i])).turned(-20, i * 15, 0).at(0.3 * s.sin(i * 125), 0.28 + 0.05 * i, 0.3 * s.cos(i * 125))
    for i in [0, 1, 2]
  ],
];

s.files({
  palm_trunk: trunk,
  palm_crown: [
    s.around(6, frond(2.1, 1.1, 1.9, c.darkLeaf, '#58c94e')),
    s.around(4, frond(1.5, 1.7, 1.4, '#3bb552', c.lime), 20),
    s.around(3, [s.sphere(0.19, c.darkWood, 5, 3).at(0, -0.16, 0.25)]),
  ],
  fern: [s.around(6, frond(1, 1.4, 1.05, c.darkLeaf, c.lime))],
  bush: bush,
  flowering_bush: [
    bush,
    [
      s.group(blossom(c.pink)).turned(spot[3], 0, spot[4]).at(spot[0], spot[1], spot[2])
      for spot in [
        [0.12, 0.95, -0.36, -30, 0],
        [0.84, 0.68, -0.42, -35, -10],
        [-0.68, 0.6, -0.52, -35, 10],
        [-0.3, 0.99, 0.16, 0, 20],
      ]
    ],
  ],
  flowers: flowers([c.white, c.pink, c.coral]),
  dune_grass: blades('#6bb552', 0.85),
})
