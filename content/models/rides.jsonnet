// What floats. Each has its bow toward +z and its waterline at y = 0.
local c = import 'palette.libsonnet';
local p = import 'parts.libsonnet';
local s = import 'shapes.libsonnet';

local hullOutline(width, length) = s.symmetric([
  [point[0] * width, point[1] * length]
  for point in [[0, 0.5], [0.2, 0.42], [0.4, 0.25], [0.5, 0], [0.48, -0.4], [0.38, -0.5]]
]);

local jetSki(color) = [
  p.loft(hullOutline(1, 2.1), [
    [-0.15, 0.75, 0.88, c.white],
    [0.14, 1, 1, c.navy],
    [0.21, 1.02, 1.01, color],
    [0.32, 0.86, 0.94, color],
  ]),
  p.patch(s.rectangle(0.72, 0.9), c.navy).at(0, 0.325, -0.42),
  p.loft(hullOutline(0.74, 0.86), [[0.3, 1, 1.25, color], [0.58, 0.82, 0.85, color], [0.72, 0.45, 0.45, c.white]])
  .at(0, 0, 0.48),
  s.slab([[0.9, 0.3], [0.9, 0.5], [0.7, 0.72], [0.6, 0.72], [0.6, 0.3]], 0.12, c.white),
  s.box([0.42, 0.2, 1], color, taper=[0.85, 0.92]).at(0, 0.4, -0.36),
  s.box([0.38, 0.16, 0.9], c.white, 0.07).at(0, 0.53, -0.36),
  s.box([0.4, 0.14, 0.2], c.navy, 0.06).at(0, 0.6, -0.78),
  s.rod([0, 0.14, -0.9], [0, 0.14, -1.16], 0.12, c.slate, 6, 0.09) { twoSided: true },
  s.rod([0, 0.65, 0.46], [0, 0.98, 0.34], 0.07, c.navy, 5),
  s.capsule(0.05, 0.78, c.ink, 5, 2).turned(0, 0, 90).at(0, 1, 0.33),
  s.plate(s.symmetric([[0.14, 0.28], [0.22, 0]]), 0.03, p.glass).turned(-28, 0, 0).at(0, 0.68, 0.66),
];
local seaweed =
  // Each is [x, y, z, half the width].
  local spine = [[-0.1, 0, 0, 0.07], [0.2, 0.02, 0.05, 0.11], [0.36, -0.24, -0.04, 0.1]];
  local tip = [[0.56, -0.3, 0.05, 0.11], [0.72, -0.55, -0.03, 0.02]];
  local edges(point) = [[point[0], point[1], point[2] + side * point[3]] for side in [1, -1]];
  s.grid(std.map(edges, spine + tip), p.seaweed) { twoSided: true };
local jetSkiDirt = [
  p.puddle(1, '#7fae62', 3).scaled(0.9, 1, 1.6).at(0, 0.085, -0.1),
  [
    s.sphere(blob[3], p.mud, 6, 3).scaled(1, 0.45, 1.2).at(blob[0], blob[1], blob[2])
    for blob in [[0.02, 0.6, -0.55, 0.24], [-0.14, 0.68, 0.42, 0.22], [0.3, 0.35, -0.8, 0.2], [-0.34, 0.35, -0.2, 0.18]]
  ],
  [
    s.group([seaweed]).turned(0, weed[0], 0).at(0, weed[1], weed[2])
    for weed in [[10, 0.65, -0.15], [150, 0.66, -0.6], [-25, 0.77, 0.5], [195, 0.68, 0.1]]
  ],
];

local driver = s.group([
  s.capsule(0.22, 0.62, c.staff, 6, 2).at(0, 0.22, 0),
  s.sphere(0.28, c.skins[1], 8, 4).at(0, 0.72, 0),
  s.lathe([[0.29, 0], [0.29, 0.09], [0.35, 0.17], [0, 0.23]], c.white, 8).turned(-12, 0, 0).at(0, 0.79, -0.01)
  { bands: [c.navy, c.white, c.white] },
  s.box([0.4, 0.1, 0.06], c.ink).at(0, 0.73, 0.25),
  s.rod([0.2, 0.38, 0], [0.13, 0.33, 0.42], 0.07, c.skins[1], 4).mirrored(),
]);
local skiBoat(color) = [
  p.loft(hullOutline(1.45, 2.9), [
    [-0.15, 0.72, 0.86, color],
    [0.3, 0.98, 0.98, c.white],
    [0.44, 1, 1, c.white],
    [0.52, 0.9, 0.96, color],
  ]),
  p.patch([[-0.12, 0.45], [-0.1, 1.28], [0.1, 1.28], [0.12, 0.45]], c.white).at(0, 0.526, 0),
  p.patch(s.roundedRectangle(1.12, 1.55, 0.15, 1), c.white).at(0, 0.526, -0.42),
  p.patch(s.roundedRectangle(0.96, 1.4, 0.12, 1), c.wood).at(0, 0.532, -0.42),
  s.lathe([[0.6, 0.52], [0.5, 0.84], [0.49, 0.88]], p.glass, 4).turned(0, -75, 0).at(0, 0, 0.05)
  { arc: 150, twoSided: true, bands: [p.glass, c.white] },
  s.box([0.94, 0.2, 0.32], c.cream, 0.07).at(0, 0.6, -0.85),
  s.box([0.42, 0.5, 0.42], c.navy, 0.1).at(0, 0.42, -1.5),
  p.post(1.05, 0.05, c.silver, 0.5).at(0, 0, -1.2),
  driver.at(0, 0.5, -0.22),
];
local towHandle = [
  s.capsule(0.045, 0.5, c.yellow, 5, 2).turned(0, 0, 90),
  s.rod([0.2, 0, 0], [0, 0, 0.25], 0.02, c.white, 3).mirrored(),
];

local sunbed = s.group([
  s.box([0.5, 0.12, 0.7], c.coral).at(0, 0.1, 0),
  s.box([0.5, 0.1, 0.4], c.cream).turned(-35, 0, 0).at(0, 0.22, 0.48),
]);
local yacht =
  local cabin = s.symmetric([[0.3, 1.5], [0.85, 1], [1, 0.2], [1, -1.1], [0.85, -1.25]]);
  [
    p.loft(hullOutline(3, 7), [
      [-0.2, 0.78, 0.88, c.navy],
      [0.3, 0.9, 0.94, p.gold],
      [0.38, 0.91, 0.95, c.white],
      [1.05, 1, 1, c.white],
      [1.1, 0.97, 0.99, c.white],
    ]),
    p.patch(hullOutline(2.6, 6.5), c.paleWood).at(0, 1.11, -0.03),
    p.across(2.2, 6, function(i, x) p.patch(s.rectangle(0.03, 4.3), c.wood).at(x, 1.12, -1)),
    p.decking(2, 0.6, 2, 0.14).at(0, 0.3, -3.55),
    p.loft(cabin, [
      [1.1, 1, 1, c.white],
      [1.4, 1, 1, c.navy],
      [1.85, 0.94, 0.9, c.white],
      [1.9, 1.06, 1.02, c.white],
      [2.02, 1, 0.98, c.white],
    ]).at(0, 0, 0.35),
    p.loft(cabin, [
      [2, 0.7, 0.56, c.white],
      [2.2, 0.7, 0.56, c.sky],
      [2.55, 0.62, 0.46, c.white],
      [2.6, 0.74, 0.56, c.blue],
      [2.7, 0.66, 0.52, c.blue],
    ]).at(0, 0, 0.55),
    s.rod([0, 2.7, 0.6], [0, 3.6, 0.5], 0.05, c.white, 4),
    p.ball(0.2, c.white).at(0.35, 2.85, 0.35),
    p.flag(1, c.red, 0.6).at(0, 2.9, 0.52),
    s.lathe([[0.62, 0], [0.6, 0.22], [0.48, 0.22], [0.46, 0.15], [0, 0.15]], c.white, 10).at(0, 1.1, -2.5)
    { bands: [c.white, c.white, c.sky, c.lagoon] },
    sunbed.at(0.78, 1.1, -1.65).mirrored(),
    p.lifeRing(0.22).at(0, 0.74, -3.52),
    p.bunting(2.5, 7, 0.08).at(0, 1.48, -3.22),
    p.patch(s.star(0.34, 0.16), p.gold).at(0, 2.03, -0.42),
    s.group([
      local stops = [[1.3, -3.2], [1.4, -1.6], [1.42, 0], [1.14, 1.7], [0.56, 2.88], [0, 3.4]];
      p.times(5, function(i) [
        s.rod([stops[i][0], 1.1, stops[i][1]], [stops[i][0], 1.45, stops[i][1]], 0.03, c.silver, 3),
        s.rod([stops[i][0], 1.45, stops[i][1]], [stops[i + 1][0], 1.45, stops[i + 1][1]], 0.04, p.gold, 3),
      ]),
    ]).mirrored(),
  ];

// The water fades into the sea at its rim. A row is [z, y, colour, opacity].
local waveRows = [
  [-2.3, 0, '#8ff0e6', 0],
  [-1.8, 0.12, '#35d3dc', 0.9],
  [-1.1, 0.52, '#16a9dc', 1],
  [-0.45, 1, '#1287d6', 1],
  [0, 1.26, '#5fe0ea', 1],
  [0.7, 1, '#7debe6', 1],
  [1.6, 0.42, '#36c3e6', 0.9],
  [2.5, 0, '#2cbfe2', 0],
];
local waveColumns = [-5.2, -4.7, -4, -3, -1.5, 0, 1.5, 3, 4, 4.7, 5.2];
local swell(x) = local outer = std.max(0, std.abs(x) - 3) / 2.2; 1 - outer * outer;
local wave = [s.grid(
  [[[x, 0.05 + row[1] * swell(x), row[0] * (0.55 + 0.45 * swell(x))] for x in waveColumns] for row in waveRows],
  [c.alpha(row[2], row[3] * std.min(1, 2.2 * swell(x))) for row in waveRows for x in waveColumns],
)];
// A ribbon across the face. `upper(x)` and `lower(x)` are the z of its edges.
local ribbon(from, to, count, upper, lower, color) =
  local xs = p.times(count + 1, function(i) from + (to - from) * i / count);
  local onFace(x, z) = [x, 0.12 + (1.3 + 0.68 * z) * swell(x), z * (0.55 + 0.45 * swell(x))];
  s.grid([[onFace(x, edge(x)) for x in xs] for edge in [lower, upper]], color);
local glint(x, z, length) =
  local bulge(at) = s.cos(180 * (at - x) / length);
  ribbon(x - length / 2, x + length / 2, 4, function(at) z, function(at) z - 0.09 * bulge(at), '#8be6f5');
local froth(radius) = s.sphere(radius, '#a8e6f8', 8, 4) { topColor: c.white };
local frothEdge(x) = -0.5 - 0.3 * std.abs(s.sin(180 * x + 40 * s.sin(110 * x)));
local crest = [
  p.across(9.6, 15, function(i, x)
    froth((0.36 + 0.22 * s.noise(i)) * (0.55 + 0.45 * swell(x)))
    .scaled(1.15, 0.62, 1).at(x, 1.22 * swell(x) + 0.05, 0.14 * s.noise(i + 30) - 0.05)),
  ribbon(-4.6, 4.6, 46, function(x) -0.15, frothEdge, '#a8ecf8'),
  [
    glint(line[0], line[1], line[2])
    for line in [[-2.7, -1, 1.7], [0.1, -1.05, 2.1], [2.8, -1, 1.5], [-1.4, -1.35, 1.4], [1.7, -1.4, 1.6]]
  ],
];

local jetSkis = p.numbered('jet_ski', std.map(jetSki, [c.red, c.yellow, c.pink]));
local skiBoats = p.numbered('ski_boat', std.map(skiBoat, [c.orange, c.purple, c.red]));

s.files(jetSkis + skiBoats + {
  jet_ski_dirt: jetSkiDirt,
  tow_handle: towHandle,
  yacht: yacht,
  wave: wave,
  wave_crest: crest,
})
