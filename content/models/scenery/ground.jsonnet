// The land and the sea. They reach far past the playable beach, so that no view shows an edge.
local c = import 'palette.libsonnet';
local s = import 'shapes.libsonnet';

local steps(from, to, step) = [from + i * step for i in std.range(0, std.floor((to - from) / step + 0.5))];
local shoreline(x) = 10 + 0.3 * std.sin(x * 0.42) + 0.14 * std.sin(x * 0.97 + 1);
local alongShore = [-90] + steps(-48, 48, 0.8) + [90];

// A ribbon along the beach. A row is [its z at a given x, its colour].
local ribbon(columns, rows, y=0) =
  s.grid([[[x, y, row[0](x)] for x in columns] for row in rows], [row[1] for row in rows for x in columns]);
local offshore(distance) = function(x) shoreline(x) + distance;
local straight(z) = function(x) z;

// Level ground with a row of points at each z of `rows`, coloured by `colorAt(x, z)`.
local land(rows, colorAt) =
  local columns = [-90] + steps(-48, 48, 4) + [90];
  s.grid([[[x, 0, z] for x in columns] for z in rows], [colorAt(x, z) for z in rows for x in columns]);

local drySand =
  local rows = [-16, -13, -9, -5, -1, 3, 6];
  local shades = [c.mix(c.deepSand, c.paleSand, t) for t in [0.3, 0.45, 0.6, 0.75]];
  land(rows, function(x, z) if z == 6 then c.sand else shades[std.floor(4 * s.noise(x * 3.1 + z * 17))]);
local tideMark(distance) = function(x) shoreline(x) + distance + 0.16 * std.sin(x * 0.7 + 2);
local wetSand = ribbon(alongShore, [
  [straight(6), c.sand],
  [tideMark(-1.75), c.sand],
  [tideMark(-1.55), c.alpha(c.mix(c.sand, c.wetSand, 0.7), 0.5)],
  [offshore(-0.4), c.alpha(c.wetSand, 0)],
  [offshore(0), c.alpha('#e6d49e', 0)],
]);

// The alpha of the water is how strongly its texture shows.
local seaEdge = 21;
local shallows = ribbon(alongShore, [
  [offshore(0), c.alpha('#e6d49e', 0)],
  [offshore(0.8), c.alpha('#9cf0dc', 0.7)],
  [offshore(2.4), c.alpha('#5fe3dc', 1)],
  [straight(16), c.alpha(c.lagoon, 0.7)],
  [straight(seaEdge - 1.5), c.alpha('#25bfe0', 0.45)],
  [straight(seaEdge), c.alpha('#22b8e2', 0)],
]);
local openSea = ribbon([-90, 90], [
  [straight(seaEdge), c.alpha('#22b8e2', 0)],
  [straight(23), c.alpha('#1fb1e4', 0.4)],
  [straight(27), c.alpha(c.sea, 0.5)],
  [straight(44), c.alpha(c.deepSea, 0.5)],
  [straight(130), c.alpha(c.mix(c.deepSea, c.navy, 0.4), 0.3)],
]);

local scalloped(distance, depth) =
  function(x) shoreline(x) + distance - depth * std.abs(std.sin(x * 1.1 + std.sin(x * 0.6)));
local swash = ribbon([-90] + steps(-48, 48, 0.4) + [90], [
  [scalloped(0, 0.24), c.white],
  [scalloped(0.2, 0.14), c.alpha(c.white, 0.95)],
  [scalloped(0.26, 0.14), c.alpha('#b4f5e6', 0.7)],
  [offshore(0.9), c.alpha(c.shallows, 0.6)],
  [offshore(2), c.alpha(c.shallows, 0)],
], 0.03);
local foam = ribbon(alongShore, [
  [offshore(0.05), c.alpha(c.white, 0.9)],
  [offshore(0.6), c.alpha(c.white, 0.5)],
  [offshore(1.5), c.alpha(c.white, 0)],
], 0.035);

local level(left, near, right, far, y, color) =
  s.polygon([[left, y, near], [left, y, far], [right, y, far], [right, y, near]], color);
local planks = [c.paleWood, c.mix(c.paleWood, c.wood, 0.3), c.mix(c.paleWood, c.wood, 0.55)];
local boardwalk = [
  level(-90, -16, 90, -13, 0.004, c.mix(c.wood, c.darkWood, 0.45)),
  [level(x, -15.9, x + 0.7, -13.1, 0.012, planks[std.floor(3 * s.noise(x))]) for x in steps(-48, 48, 0.75)],
  s.box([180, 0.1, 0.24], c.cream, 0.04).at(0, 0, -13),
  s.box([180, 0.3, 0.3], c.cream, 0.06).at(0, 0.05, -16.1),
];

local lawn =
  local rows = [-60, -34, -30, -26, -22, -19, -16];
  local shades = [c.mix('#b4e46c', c.grass, t) for t in [0, 0.3, 0.65]];
  land(rows, function(x, z) shades[std.floor(3 * s.noise(x + z * 7))]);

// Its light is painted on, so that its foot melts into the sand. A ring is [radius, height, colour, slope].
local hummock(rings, lobes) =
  local count = 24, angles = [-360 * i / count for i in std.range(0, count)];
  local reach(angle) = 1 + 0.12 * s.sin(2 * angle + 40) + 0.07 * s.sin(3 * angle) + lobes * s.sin(7 * angle);
  local painted(ring, angle) =
    local sunny = ring[3] * s.cos(angle - 232);
    if sunny > 0 then c.mix(ring[2], '#fffbe0', 0.5 * sunny) else c.mix(ring[2], '#c98f4e', -0.42 * sunny);
  s.grid(
    [[[ring[0] * reach(a) * s.sin(a), ring[1], ring[0] * reach(a) * s.cos(a)] for a in angles] for ring in rings],
    [painted(ring, a) for ring in rings for a in angles]
  );
local dune = [
  hummock([
    [3.3, -0.02, c.sand, 0],
    [2.6, 0.22, c.sand, 0.7],
    [1.9, 0.72, c.sand, 1],
    [1.3, 0.95, c.sand, 0.5],
    [0, 1, c.sand, 0],
  ], 0),
  hummock([[1.62, 0.87, '#9fd35e', 0.3], [1.3, 1.04, '#a8de62', 0.25], [0, 1.15, '#b8e66e', 0]], 0.07),
];

s.files({
  sand: [drySand, wetSand],
  dune: dune,
  shallows: [shallows],
  open_sea: [openSea],
  swash: [swash],
  foam: [foam],
  promenade: [boardwalk, lawn],
})
