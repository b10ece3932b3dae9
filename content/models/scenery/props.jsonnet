local c = import 'palette.libsonnet';
local s = import 'shapes.libsonnet';

local parasol(color) = [s.group([
  s.rod([0, 0, 0], [0, 2.3, 0], 0.045, c.cream),
  s.lathe([[1.3, 1.78], [1.3, 1.92], [0.75, 2.28], [0, 2.44]], color, 12).flat() { stripes: [color, c.white] },
  s.sphere(0.09, color, 5, 3).at(0, 2.48, 0),
]).turned(4, 0, -6)];

local towel(color) = [
  local z = 0.28 * (i - 3), stripe = [[-0.5, z - 0.14], [-0.5, z + 0.14], [0.5, z + 0.14], [0.5, z - 0.14]];
  s.extrude(stripe, 0, if i % 2 == 0 then color else c.white).at(0, 0.014, 0)
  for i in std.range(0, 6)
] + [s.cylinder(0.11, 0.8, c.lighter(color, 0.4), 6).turned(0, 0, 90).at(0, 0.1, 0.76)];

local lounger(color) = [
  s.box([0.86, 0.08, 1.4], c.white).at(0, 0.28, -0.3),
  s.box([0.72, 0.12, 1.3], color, 0.05).at(0, 0.36, -0.3),
  s.group([
    s.box([0.86, 0.08, 0.8], c.white).at(0, 0, 0.4),
    s.box([0.72, 0.12, 0.74], color, 0.05).at(0, 0.08, 0.4),
    s.capsule(0.1, 0.56, c.cream, 5).turned(0, 0, 90).at(0, 0.18, 0.58),
  ]).turned(-36, 0, 0).at(0, 0.28, 0.38),
  [s.rod([0.38, 0, z], [0.36, 0.28, z], 0.045, c.white, 4).mirrored() for z in [-0.85, 0.4]],
];

local boulder(size, seed) =
  local corners = 6, ring(radius, y, turn) = [
    local angle = -360 * (i % corners + turn) / corners;
    local reach = radius * (0.8 + 0.4 * s.noise(seed + i % corners + y * 9));
    [reach * s.sin(angle), y * (0.85 + 0.3 * s.noise(seed * 3 + i % corners)), reach * s.cos(angle)]
    for i in std.range(0, corners)
  ];
  local summit = [[0, 1.05, 0] for i in std.range(0, corners)];
  s.grid([ring(0.9, -0.05, 0), ring(1, 0.45, 0.1), ring(0.6, 0.95, 0.2), summit], c.darker(c.rock, 0.18))
  .scaled(size).flat() { topColor: c.lighter(c.rock, 0.45) };

local tower(radius, height) = [
  local top = radius * 1.2;
  s.lathe([[radius * 1.15, 0], [radius, height], [top, height], [top, height + 0.1], [0, height + 0.08]], c.wetSand, 6)
  .flat(),
  s.cone(radius * 0.9, radius * 1.3, c.deepSand, 6).at(0, height + 0.08 + radius * 0.65, 0).flat(),
];

local benchEnd =
  local top = [[-0.34, 0], [-0.24, 0.42], [-0.38, 0.98], [-0.3, 0.98], [-0.18, 0.42], [0.24, 0.42], [0.26, 0]];
  local betweenLegs = [[0.16, 0], [0.14, 0.32], [-0.16, 0.32], [-0.24, 0]];
  s.slab(top + betweenLegs, 0.09, c.white);

local inColors(name, model, colors) = { [name + '_' + color]: model(c[color]) for color in colors };
local parasols = inColors('parasol', parasol, ['coral', 'blue', 'yellow', 'teal', 'pink']);
local towels = inColors('towel', towel, ['coral', 'blue', 'yellow', 'teal']);
local loungers = inColors('lounger', lounger, ['coral', 'blue', 'yellow', 'pink']);

s.files(parasols + towels + loungers + {
  rock: [boulder(0.8, 1), boulder(0.42, 7).at(0.85, 0, -0.4), boulder(0.22, 13).at(-0.7, 0, -0.7)],
  rock_foam: [
    s.lathe([[1.45, 0], [1.12, 0], [0.5, 0]], c.white, 14).scaled(1, 1, 0.85).at(0.12, 0.04, -0.18)
    { bands: [c.alpha(c.white, 0.22), c.alpha(c.white, 0.6)] },
  ],
  shell: [
    s.lathe([[0.28, 0], [0.18, 0.08], [0, 0.05]], c.white, 7).turned(0, -65, 0)
    { arc: 130, stripes: ['#ffb3b8', c.white] },
    s.box([0.16, 0.06, 0.08], '#ffb3b8').at(0, 0.03, 0),
  ],
  starfish: [
    s.extrude(s.star(0.34, 0.14), 0.08, c.coral, taper=[0.6, 0.6]).at(0, 0.04, 0) { topColor: '#ff9a78' },
  ],
  sandcastle: [
    s.lathe([[1, 0], [0.8, 0.1], [0, 0.1]], c.deepSand, 9),
    s.box([0.85, 0.4, 0.85], c.wetSand).at(0, 0.25, 0),
    s.around(4, [s.group(tower(0.15, 0.5)).at(0.45, 0, 0.45)]),
    tower(0.24, 0.85),
    s.plate([[-0.1, 0], [-0.1, 0.16], [0, 0.24], [0.1, 0.16], [0.1, 0]], 0, c.darkWood).at(0, 0.1, -0.43),
    s.rod([0, 1.1, 0], [0, 1.6, 0], 0.018, c.white, 3),
    s.plate([[0, 1.36], [0, 1.6], [0.36, 1.48]], 0.01, c.red),
    s.lathe([[0.14, 0], [0.2, 0.32], [0.16, 0.32], [0, 0.2]], c.blue, 8).at(1.15, 0, -0.45)
    { bands: [c.blue, c.white, c.navy] },
  ],
  buoy: [
    s.lathe([[0.36, -0.1], [0.42, 0.1], [0.24, 0.26], [0.17, 0.52], [0.1, 0.78], [0, 0.8]], c.red, 8)
    { bands: [c.red, c.red, c.white, c.red, c.red] },
    s.sphere(0.11, c.yellow, 6, 3).at(0, 0.88, 0),
    s.lathe([[0.6, 0.07], [0.36, 0.07]], '#b5ecf7', 10),
  ],
  beach_ball: [
    s.sphere(0.34, c.white, 12, 6).turned(-25, 0, 30).at(0, 0.34, 0)
    { stripes: [color for color in [c.red, c.white, c.blue, c.white, c.yellow, c.white] for half in [0, 1]] },
  ],
  swim_ring: [s.torus(0.42, 0.17, c.pink).at(0, 0.12, 0) { stripes: [c.pink, c.pink, c.white] }],
  lamp: [
    s.lathe([[0.2, 0], [0.16, 0.25], [0.06, 0.4], [0.05, 2.1], [0.17, 2.2]], c.navy, 6),
    s.cylinder(0.15, 0.36, '#fff3b0', 6, 0.24).at(0, 2.38, 0),
    s.cone(0.32, 0.22, c.navy, 6).at(0, 2.67, 0).flat(),
  ],
  bench: [
    [s.box([1.7, 0.07, 0.2], c.wood).at(0, 0.45, z) for z in [-0.08, 0.16]],
    [s.box([1.7, 0.17, 0.06], c.wood).turned(-10, 0, 0).at(0, y, -0.14 - 0.17 * y) for y in [0.66, 0.88]],
    benchEnd.at(0.68, 0, 0).mirrored(),
  ],
})
