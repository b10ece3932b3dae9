// What is carried and piled. Each is centred on its origin.
local c = import 'palette.libsonnet';
local p = import 'parts.libsonnet';
local s = import 'shapes.libsonnet';

// Hundreds of bundles may show at once, so the band round one has no underside.
local bandCorners = [[-0.062, -0.175], [0.069, -0.162], [0.069, 0.162], [-0.062, 0.175]];
local cash = [
  s.box([0.62, 0.124, 0.34], c.darker(c.green, 0.25), taper=[0.95, 0.92]) { topColor: c.cash },
  p.patch(s.rectangle(0.48, 0.21), c.lighter(c.cash, 0.35)).at(0, 0.065, 0),
  s.grid([[[x, corner[0], corner[1]] for x in [-0.065, 0.065]] for corner in bandCorners], c.cream).flat(),
];

local skiSide = [[-0.8, -0.08], [-0.8, -0.02], [0.5, -0.02], [0.66, 0.03], [0.66, -0.03], [0.52, -0.08]];
local ski = s.group([
  s.slab(skiSide, 0.21, c.mix(c.coral, c.red, 0.5)),
  s.extrude([[-0.105, 0], [0, 0.17], [0.105, 0]], 0.055, c.yellow).turned(-20, 0, 0).at(0, 0, 0.65),
  s.box([0.17, 0.1, 0.34], c.yellow, taper=[0.75, 0.6]).at(0, 0.03, -0.12),
  p.patch(s.rectangle(0.21, 0.09), c.white).at(0, -0.015, 0.32),
  p.patch(s.rectangle(0.21, 0.09), c.white).at(0, -0.015, -0.6),
]);

local drink = [
  s.lathe([[0, -0.275], [0.13, -0.25], [0.2, -0.12], [0.18, 0.03], [0.13, 0.03], [0, 0.01]], c.darkWood, 8)
  { bands: [c.darkWood, c.darkWood, c.darkWood, c.white, p.juice] },
  s.rod([0.03, 0, 0], [0.1, 0.22, -0.03], 0.024, c.sky, 3),
  s.rod([0.1, 0.21, -0.03], [0.2, 0.26, -0.06], 0.024, c.sky, 3),
  s.group([
    s.rod([0, 0, 0], [0, 0.22, 0], 0.012, c.cream, 3),
    s.lathe([[0.16, 0.18], [0, 0.27]], c.pink, 8).flat() { stripes: [c.pink, c.white] },
  ]).turned(12, 0, 20).at(-0.02, 0, 0.04),
];

// The juice shows through the open top and between the staves.
local hoop(y) = s.lathe([[0.365, y - 0.045], [0.365, y + 0.045], [0.3, y + 0.045]], c.silver, 10);
local barrel = [
  s.lathe([[0.29, -0.375], [0.335, -0.26], [0, -0.33]], c.darkWood, 10),
  s.around(5, [s.lathe([[0.33, -0.27], [0.375, 0], [0.33, 0.27]], c.darkWood, 2) { arc: 36, twoSided: true }], 18),
  s.lathe([[0.335, 0.26], [0.31, 0.375], [0.26, 0.375], [0.28, 0.26]], c.darkWood, 10)
  { bands: [c.darkWood, '#b87746', c.darkWood] },
  hoop(-0.24),
  hoop(0.24),
];

local appleCore =
  [[0, -0.19], [0.15, -0.2], [0.19, -0.11], [0.07, -0.05], [0.07, 0.05], [0.19, 0.11], [0.14, 0.2], [0, 0.17]];
local bittenMelon = s.symmetric([[0, 0.03], [0.1, 0.06], [0.14, 0.15], [0.21, 0.12], [0.17, -0.02], [0.07, -0.08]]);
local trash = [
  [
    s.lathe([[0, -0.21], [0.22, -0.2], [0.28, -0.1], [0.21, 0.03], [0.05, 0.12]], '#465069', 7).flat()
    { topColor: '#8492ad' },
    s.cylinder(0.075, 0.06, c.yellow, 5).at(0, 0.12, 0),
    s.sphere(0.08, '#8492ad', 4, 3).scaled(1, 1.7, 0.7).turned(0, 0, -50).at(0.1, 0.2, 0).flat().mirrored(),
  ],
  [p.can(c.red).scaled(1.2).turned(75, 50, 0)],
  [s.group([p.bottle(c.green).at(0, -0.24, 0)]).scaled(1.4).turned(70, -55, 0)],
  [p.peel.at(0, -0.21, 0)],
  [s.group([
    s.box([0.3, 0.32, 0.24], c.sky).at(0, -0.06, 0),
    s.slab([[-0.12, 0.1], [-0.015, 0.2], [0, 0.27], [0.015, 0.2], [0.12, 0.1]], 0.3, c.white),
    p.decal(s.oval(0.09, 0.09, 7), c.orange).at(0, -0.06, -0.125),
  ]).turned(35, 25, 20)],
  [p.flipFlop(c.pink).scaled(1.25).turned(-22, 40, 0)],
  [s.group([
    s.lathe([[0, -0.2], [0.11, -0.2], [0.16, 0.14], [0.18, 0.17], [0, 0.19]], c.white, 8)
    { stripes: [c.white, c.coral] },
    s.rod([0, 0.15, 0], [0.05, 0.36, 0], 0.025, c.blue, 3),
  ]).turned(20, 0, 55)],
  [s.group([
    s.lathe(appleCore, c.red, 6) { bands: [c.red, c.red, c.cream, c.cream, c.cream, c.red, c.red] },
    s.rod([0, 0.17, 0], [0.03, 0.3, 0], 0.025, c.darkWood, 3),
  ]).turned(25, 0, 40)],
  [s.group([
    s.plate(s.symmetric([[0.3, 0.1], [0.24, -0.08], [0.1, -0.18]]), 0.12, c.green),
    s.plate(s.symmetric([[0.25, 0.11], [0.2, -0.04], [0.08, -0.12]]), 0.13, c.cream),
    s.plate(bittenMelon, 0.14, c.red),
  ]).turned(45, 15, 0)],
];

local footprint =
  local color = '#d9ae6e';
  local sole = [[-0.05, -0.17], [-0.06, -0.1], [-0.02, -0.02], [-0.08, 0.08], [-0.02, 0.12], [0.08, 0.07]];
  local heel = [[0.05, -0.13], [0.01, -0.18]];
  local toes = [[-0.055, 0.165, 0.035], [0.015, 0.16, 0.025], [0.07, 0.125, 0.022]];
  s.group([
    p.patch(sole + heel, color),
    [p.patch(s.oval(toe[2], toe[2], 5), color).at(toe[0], 0, toe[1]) for toe in toes],
  ]).at(0, 0.02, 0);

local board(length, color) = p.board(length, 0.55, 0.14, color);
// Several colours let one count the boards in a stack.
local boardColors = ['#ff8f1f', c.yellow, c.blue, c.pink];
local surfboards = [[s.group([board(1.7, color)]).turned(0, 90, 0).at(0, 0.07, 0)] for color in boardColors];

s.files({
  cash: cash,
  surfboard_ridden: [s.group([board(2, boardColors[0])]).scaled(1.2, 1, 1)],
  water_skis: [s.group([ski.at(0.145, 0, 0).mirrored()]).turned(0, 90, 0)],
  drink: drink,
  barrel: barrel,
  barrel_juice: [s.lathe([[0.3, 0], [0.315, 0.35], [0.28, 0.66], [0, 0.66]], p.juice, 10) { topColor: '#ffb01f' }],
  footprint_left: [footprint.scaled(-1, 1, 1)],
  footprint_right: [footprint],
} + p.numbered('surfboard', surfboards) + p.numbered('trash', trash))
