// What stands on the beach, and the arrows that lead there. An origin is on the ground, in the middle of the footprint.
local c = import 'palette.libsonnet';
local p = import 'parts.libsonnet';
local s = import 'shapes.libsonnet';

// Emblems for signs.
local above(shape) = s.group([shape]).at(0, 0, -0.03);
local boardEmblem = [s.group([
  p.decal(s.symmetric([[0, 0.76], [0.2, 0.45], [0.25, -0.1], [0.13, -0.7]]), c.white),
  above(p.panel(0.1, 1.2, c.coral)),
]).turned(0, 0, -35)];
local jetSkiEmblem =
  local top = [[-0.66, -0.05], [-0.1, 0], [0.05, 0.2], [-0.14, 0.42], [-0.04, 0.5], [0.3, 0.24], [0.74, 0]];
  local ripples = [[-0.66, -0.34], [-0.4, -0.22], [-0.15, -0.36], [0.1, -0.24], [0.35, -0.36], [0.62, -0.28]];
  [
    p.decal(top + [[0.4, -0.3], [-0.6, -0.3]], c.navy),
    above(p.decal(ripples + [[0.4, -0.58], [-0.4, -0.58]], c.sky)),
  ];
local drinkEmblem = [
  p.decal(s.symmetric([[0.52, 0.4], [0.06, -0.14], [0.06, -0.48], [0.3, -0.6]]), c.white),
  above(p.decal([[-0.34, 0.3], [0.34, 0.3], [0, -0.08]], p.juice)),
  above(p.decal(s.oval(0.17, 0.17, 6), c.lime).at(0.44, 0.44, 0)),
];
local boltEmblem = [
  p.decal([[0.24, 0.74], [0.1, 0.16], [0.48, 0.16], [-0.24, -0.74], [-0.1, -0.14], [-0.48, -0.14]], c.yellow),
];
local capEmblem = [
  p.decal([[-0.58, -0.2], [-0.52, 0.2], [-0.3, 0.44], [0.02, 0.46], [0.28, 0.26], [0.36, -0.2]], c.white),
  above(p.decal([[-0.58, -0.12], [0.36, -0.08], [0.74, -0.24], [0.7, -0.38], [-0.58, -0.28]], c.yellow)),
  above(p.decal(s.star(0.2, 0.09), c.staff).at(-0.1, 0.16, 0)),
];
local orangeEmblem = p.times(6, function(i)
  s.group([p.decal([[0, 0.1], [-0.3, 0.62], [0, 0.72], [0.3, 0.62]], c.yellow)]).turned(0, 0, 60 * i));
local sunEmblem = [p.decal(s.star(0.78, 0.5, 9), c.orange), above(p.decal(s.oval(0.44, 0.44, 9), c.yellow))];

local counter(colors, boards, top) = [
  s.box([3, 0.88, 0.76], colors[0]).at(0, 0.44, 0.04),
  p.boarding(3, 0.88, boards, colors).at(0, 0.44, -0.35),
  s.box([3.04, 0.12, 0.84], c.darker(colors[0], 0.3)).at(0, 0.06, 0.04),
  s.extrude(s.roundedRectangle(3.2, 1, 0.2), 0.14, top, 0.04).at(0, 0.93, 0),
];
local signPost(x, color, emblem) = [
  p.post(2.1, 0.06, c.white).at(x, 0, 0.42),
  p.sign(0.52, color, emblem).at(x, 2.2, 0.3),
];

local till = s.group([
  s.slab([[-0.2, 0], [-0.2, 0.09], [0.08, 0.22], [0.2, 0.22], [0.2, 0]], 0.46, c.navy),
  s.box([0.34, 0.16, 0.06], c.navy).at(0, 0.3, 0.15),
  p.panel(0.27, 0.1, c.mint).at(0, 0.31, 0.115),
  s.group([p.boarding(0.35, 0.2, 5, [c.white, c.navy])]).turned(65, 0, 0).at(0, 0.165, -0.065),
]);

local mainCounter = [
  counter([c.coral, c.white], 11, c.paleWood),
  p.patch(s.roundedRectangle(2.8, 0.62, 0.1, 1), c.cream).at(0, 1.005, 0),
  signPost(-1.42, c.blue, boardEmblem),
  p.flag(2.5, c.coral).at(1.45, 0, 0.42),
  till.at(1.05, 1, 0.05),
  p.bunting(3, 9, 0.06, [c.yellow, c.blue, c.mint]).at(0, 0.88, -0.51),
  s.extrude(s.star(0.2, 0.09), 0.05, c.orange, taper=[0.6, 0.6]).at(-1.1, 1.03, -0.08),
];

local zigzag = p.times(13, function(i) [i / 4 - 1.5, 0.28 + 0.14 * (i % 2)]);
local rentCounter = [
  counter([c.blue, '#4aa3f7'], 9, c.white),
  p.patch(s.roundedRectangle(2.8, 0.62, 0.1, 1), c.sky).at(0, 1.005, 0),
  p.decal([[1.5, 0.12], [-1.5, 0.12]] + zigzag, c.white).at(0, 0, -0.39),
  p.lifeRing(0.28).at(0, 0.46, -0.52),
  signPost(1.42, c.yellow, jetSkiEmblem),
  p.flag(2.5, c.yellow).scaled(-1, 1, 1).at(-1.45, 0, 0.42),
  till.at(-1.05, 1, 0.05),
  s.lathe([[0.17, 0], [0.14, 0.12], [0.03, 0.18], [0, 0.25]], p.gold, 7).at(1, 1, -0.05),
];

local torch = s.group([
  s.lathe([[0.05, 0], [0.05, 1.7], [0.16, 2], [0, 2]], c.darkWood, 5) { bands: [c.darkWood, c.straw, c.ink] },
  s.lathe([[0.07, 2], [0.16, 2.17], [0, 2.6]], '#ff6a2e', 5) { topColor: '#fff06a' },
]);
local pineapple = s.group([
  s.sphere(0.17, p.gold, 6, 3).scaled(1, 1.3, 1).flat().at(0, 0.18, 0),
  s.around(5, [s.polygon([[-0.06, 0.36, 0], [0, 0.62, 0.18], [0.06, 0.36, 0]], c.leaf) { twoSided: true }]),
]);
local hangingLeaf(i, x) =
  p.decal([[-0.17, 0], [0.17, 0], [0, -0.42]], [c.leaf, c.darkLeaf][i % 2]).at(x, 0, -0.004 * (i % 2));
local bar = [
  counter(['#e2a846', '#fbdc7c'], 10, '#c0713c'),
  p.patch(s.rectangle(2.8, 0.62), c.pink).at(0, 1.005, 0),
  s.group(p.across(3, 10, hangingLeaf)).turned(14, 0, 0).at(0, 0.9, -0.51),
  signPost(-1.42, c.pink, drinkEmblem),
  torch.at(1.5, 0, 0.42),
  p.bottle(c.green).at(-1.25, 1, 0),
  p.bottle(c.red).at(-1, 1, 0.16),
  pineapple.at(-0.72, 1, 0.1),
  s.group([
    s.lathe([[0.2, 0], [0.2, 0.12], [0.22, 0.46], [0.2, 0.58], [0, 0.68]], c.white, 6).at(0, 0, 0.24)
    { bands: [c.slate, p.juice, p.glass, c.white] },
    s.rod([0, 0.24, 0.1], [0, 0.2, -0.1], 0.05, c.slate, 4),
    s.sphere(0.08, c.red, 4, 2).at(0, 0.32, -0.04),
  ]).at(0.9, 1, 0),
];

// These two are a unit square, and are stretched to size.
local pallet = [p.decking(1, 1, 5, 0.108).at(0, 0.12, 0)];
local cashMat = [
  p.patch(s.roundedRectangle(1, 1, 0.12), c.white).at(0, 0.016, 0),
  p.patch(s.roundedRectangle(0.9, 0.9, 0.08), '#bfe8b0').at(0, 0.024, 0),
];

local rack(color, stock) = [
  p.decking(2.2, 2.4, 8, 0.188).at(0, 0.2, 0),
  [p.post(2.3, 0.08, c.white).at(x, 0, 1.1) for x in [-1, 1]],
  s.box([2, 1.7, 0.06], c.lighter(color, 0.55)).at(0, 1.25, 1.12),
  p.boarding(2, 1.7, 7, [c.lighter(color, 0.55), c.lighter(color, 0.7)]).at(0, 1.25, 1.08),
  p.awning(2.3, 0.42, 0.2, 7, [color, c.white]).at(0, 2.5, 1.25),
  s.box([2.1, 0.22, 0.1], color).at(0, 0.31, 0.5),
  stock,
];
local boardRack = rack(c.blue, p.across(2, 4, function(i, x)
  local board = p.standingBoard(1.55 + 0.12 * (i % 2), [c.orange, c.teal, c.yellow, c.pink][i]);
  s.group([board]).turned(13, 0, 0).at(x, 0.2, 0.62 + 0.03 * (i % 2))));
local skiRack = rack(c.purple, p.across(2, 3, function(i, x)
  local pair = p.standingSki(1.7, [c.red, c.yellow, c.blue][i]).turned(0, 0, -2).at(0.11, 0, 0).mirrored();
  s.group([pair]).turned(13, 0, 0).at(x, 0.2, 0.62)));

local cabinColors = [c.coral, c.blue, '#ffbe26', c.teal, c.pink, c.purple];
local cabin(color) =
  local stripes = [color, c.white], inside = c.darker(color, 0.35);
  local roofBoard(i, z) = s.box([1.02, 0.09, 0.36], [color, c.lighter(color, 0.8)][i % 2]).at(0.49, 0, z);
  local roofHalf = s.group(p.across(1.8, 5, roofBoard));
  [
    p.decking(1.7, 1.7, 5, 0.04).at(0, 0.055, -0.05),
    s.box([1.6, 2, 0.08], inside).at(0, 1, 0.74),
    s.group([
      s.box([0.22, 2, 1.5], inside).at(0.72, 1, 0),
      p.boarding(1.5, 2, 7, stripes).turned(0, -90, 0).at(0.84, 1, 0),
      p.boarding(0.26, 2, 2, [c.white, color]).at(0.71, 1, -0.79),
    ]).mirrored(),
    s.plate(s.symmetric([[0, 2.46], [0.84, 2.02], [0.84, 1.88]]), 1.58, c.white),
    p.decal(s.oval(0.15, 0.15, 8), color).at(0, 2.15, -0.8),
    roofHalf.turned(0, 0, -28).at(0, 2.5, 0.04).mirrored(),
    s.cylinder(0.07, 1.86, c.white, 5).turned(90, 0, 0).at(0, 2.54, 0.04),
    s.box([1.2, 0.08, 0.3], c.paleWood).at(0, 0.42, 0.55),
  ];
// From its left edge. It is as wide as the doorway when it is scaled to 0.79.
local curtain(color) =
  local folds = 8, width = 1.2 / 0.79, edge(i, y) = [width * i / folds, y, 0.07 * (i % 2)];
  p.times(folds, function(i)
    local shade = [c.lighter(color, 0.15), c.cream][i % 2];
    s.polygon([edge(i, 0.14), edge(i, 1.9), edge(i + 1, 1.9), edge(i + 1, 0.14)], shade));
local stink =
  local edge(side) = p.times(7, function(i) [0.09 * s.sin(100 * i) + side * 0.07 * s.sin(20 + 26 * i), 0.15 * i]);
  s.group([p.decal(edge(1) + std.reverse(edge(-1)), '#8fd12e').turned(30, 0, 0)]);
local crumpledTowel = s.group(p.across(0.9, 5, function(i, x)
  s.box([0.19, 0.06, 0.5], [c.sky, c.white][i % 2]).turned(0, 7 * i, 20 - 40 * (i % 2)).at(x * 0.92, 0, 0)));
local cabinDirt = [
  p.puddle(0.85, p.mud, 1).at(0, 0.07, -0.8),
  [
    stink.scaled(wisp[2]).at(wisp[0], 0.35, wisp[1])
    for wisp in [[-0.62, -1.25, 0.9], [0.05, -1.1, 1.15], [0.66, -1.3, 0.8]]
  ],
  p.puddle(0.42, '#b0854f', 5).at(-0.05, 0.08, -0.8),
  p.puddle(0.36, p.mud, 20).at(-0.5, 0.04, -1.42),
  p.puddle(0.24, p.mud, 33).at(0.68, 0.04, -1.5),
  crumpledTowel.turned(0, 20, 0).at(0.3, 0.14, -0.95),
  p.can(c.red).turned(90, 60, 0).at(-0.5, 0.2, -1),
  p.peel.at(0.1, 0.05, -1.45),
];
local flies = [
  s.group([
    s.sphere(0.075, c.ink, 5, 3).scaled(1, 1, 1.3),
    p.patch(s.oval(0.08, 0.05, 5), c.white).turned(0, 20, 25).at(0.1, 0.07, 0).mirrored(),
  ]).turned(0, fly[0] + 90, 0).at(fly[1] * s.sin(fly[0]), fly[2], fly[1] * s.cos(fly[0]))
  for fly in [[0, 0.5, 0], [130, 0.36, 0.25], [235, 0.55, -0.15]]
];

local recyclingArrow = p.decal(
  [[-0.11, -0.13], [-0.11, -0.06], [0.03, -0.06], [0.03, -0.01], [0.14, -0.095], [0.03, -0.18], [0.03, -0.13]], c.white
);
local bin = [
  s.lathe([[0.33, 0], [0.42, 0.85]], c.green, 12).flat() { stripes: [c.green, '#35ad55'] },
  s.lathe([[0.42, 0.8], [0.47, 0.83], [0.47, 0.95], [0.35, 0.95], [0.33, 0.72], [0, 0.72]], c.white, 12)
  { bands: [c.white, c.white, c.white, c.slate, c.ink] },
  s.lathe([[0, 0.02], [0.34, 0], [0.44, 0], [0.4, 0.08], [0, 0.15]], c.green, 12).turned(108, 0, 0).at(0, 1.32, 0.53)
  { bands: [c.lime, c.green, c.green, c.green] },
  s.group([s.group([recyclingArrow]).turned(0, 0, angle) for angle in [0, 120, 240]])
  .turned(-6, 0, 0).at(0, 0.42, -0.39),
  s.sphere(0.15, c.cream, 5, 3).flat().at(-0.1, 0.82, 0.08),
  p.bottle(c.sky).turned(0, 0, -22).at(0.06, 0.66, 0),
];

local coin = s.cylinder(0.11, 0.04, p.gold, 6) { topColor: '#ffe566' };
local chest = [
  s.lathe([[0.85, 0], [0.62, 0.13], [0, 0.16]], c.deepSand, 10).scaled(1, 1, 0.7),
  s.group([
    s.box([1, 0.5, 0.6], c.darkWood, taper=[1.08, 1.08]).at(0, 0.25, 0),
    s.box([1.14, 0.08, 0.7], p.gold).at(0, 0.48, 0),
    p.patch(s.rectangle(1, 0.56), '#6d4029').at(0, 0.525, 0),
    s.box([0.12, 0.46, 0.68], p.gold).at(0.36, 0.23, 0).mirrored(),
    s.plate(s.symmetric([[0.1, 0.12], [0.1, -0.05], [0, -0.13]]), 0.05, p.gold).at(0, 0.34, -0.35),
    s.lathe([[0.48, 0.52], [0.3, 0.66], [0, 0.72]], p.gold, 8).scaled(1, 1, 0.56).flat() { topColor: '#fff08a' },
    [coin.turned(-25, 0, 60 * x).at(x, 0.7, -0.06) for x in [-0.26, 0.05]],
    s.sphere(0.12, c.red, 4, 2).flat().at(0.28, 0.72, -0.05),
    s.group([
      s.slab([[0, 0], [0, 0.66], [0.18, 0.56], [0.26, 0.33], [0.18, 0.1]], 1.1, c.darkWood),
      p.panel(1.14, 0.68, p.gold).at(0, 0.33, -0.005),
      p.panel(0.98, 0.52, '#c23a55').at(0, 0.33, -0.012),
    ]).turned(16, 0, 0).at(0, 0.52, 0.33),
  ]).turned(0, 0, 5),
  coin.at(-0.62, 0.1, -0.3),
];

local fruit(radius) = p.ball(radius, '#ff7d14');
local press = [
  p.decking(1.8, 1.6, 5, 0.2).at(0, 0.22, 0),
  s.box([0.16, 2.1, 0.2], c.red).at(0.7, 1.25, 0.4).mirrored(),
  s.box([1.76, 0.2, 0.28], c.red).at(0, 2.25, 0.4),
  p.sign(0.34, c.orange, orangeEmblem).at(-0.72, 1.85, 0.12),
  s.lathe([[0.25, 0.22], [0.25, 0.95], [0.6, 1.05], [0.6, 1.18], [0, 1.14]], c.silver, 8)
  .scaled(1, 1, 0.8).at(0, 0, 0.4) { bands: [c.slate, c.silver, c.white, p.juice] },
  s.lathe([[0.44, 1.15], [0.46, 1.55], [0.38, 1.55]], c.teal, 10).scaled(1, 1, 0.85).at(0, 0, 0.4)
  { stripes: [c.teal, c.mint] },
  s.disc(0.39, p.juice, 8).scaled(1, 1, 0.85).at(0, 1.52, 0.4),
  [fruit(0.15).at(x, 1.58, 0.24) for x in [-0.18, 0.16]],
  s.group([s.box([0.24, 0.09, 0.42], c.white), p.patch(s.rectangle(0.14, 0.42), p.juice).at(0, 0.05, 0)])
  .turned(-12, 0, 0).at(0, 1.1, -0.22),
  [fruit(0.16).at(spot[0], spot[1], spot[2]) for spot in [[-0.66, 0.36, -0.45], [0.66, 0.36, -0.25]]],
];
local pressScrew = [
  s.lathe([[0.3, 1.76], [0.3, 1.84], [0.07, 1.88], [0.07, 2.6], [0, 2.66]], c.silver, 6),
  s.torus(0.42, 0.065, c.yellow, 8, 3).at(0, 2.56, 0),
  [s.box([0.84, 0.06, 0.08], c.yellow).turned(0, yaw, 0).at(0, 2.56, 0) for yaw in [0, 90]],
];

local window(color) = s.group([
  p.panel(0.62, 0.62, c.white),
  p.panel(0.48, 0.48, p.glass).at(0, 0, -0.01),
  p.panel(0.05, 0.5, c.white).at(0, 0, -0.02),
  s.box([0.72, 0.12, 0.16], color).at(0, -0.34, -0.05),
]);
local doorway(width, height, color) =
  p.decal(s.symmetric([[0, height], [width * 0.35, height - 0.08], [width / 2, height - 0.3], [width / 2, 0]]), color);
local hut(color, emblem, outside) = [
  p.decking(2.6, 2.2, 6, 0.1).at(0, 0.115, 0),
  s.box([2.2, 1.7, 1.5], color).at(0, 0.95, 0.15),
  p.boarding(2.2, 1.7, 9, [color, c.lighter(color, 0.2)]).at(0, 0.95, -0.61),
  doorway(0.92, 1.3, c.white).at(-0.45, 0.1, -0.62),
  doorway(0.74, 1.2, c.darker(color, 0.65)).at(-0.45, 0.1, -0.63),
  window(c.white).at(0.58, 0.95, -0.62),
  p.thatch(2.7, 2, 0.85, layers=3).at(0, 1.85, 0.17),
  p.sign(0.62, color, emblem).at(0, 2.35, -0.62),
  outside,
];
local dumbbell = s.group([
  s.rod([-0.3, 0, 0], [0.3, 0, 0], 0.045, c.silver, 4),
  s.cylinder(0.19, 0.16, c.navy, 6).turned(0, 0, 90).at(0.3, 0, 0).mirrored(),
]);
local mopAndBucket = s.group([
  s.lathe([[0.16, 0], [0.22, 0.34], [0.18, 0.34], [0, 0.28]], c.yellow, 7) { bands: [c.yellow, c.white, c.sky] },
  s.rod([0.38, 0.25, 0], [0.42, 1.3, 0.22], 0.03, c.darkWood, 4),
  s.cone(0.17, 0.36, c.white, 6).flat().at(0.38, 0.18, 0),
]);

local mound(radius) = s.lathe([[radius, 0], [radius / 2, 0.1], [0, 0.12]], c.deepSand, 8);
local surfPoint = [s.group([
  mound(0.5),
  p.flag(2.3, c.red).at(-0.2, 0, 0.2),
  s.group([p.standingBoard(1.7, c.blue, c.white)]).turned(10, 0, -7).at(0.05, -0.1, -0.08),
]).at(-1, 0, 0)];

local pile(height) =
  local profile = [[0.13, -0.2], [0.13, height - 0.28], [0.13, height - 0.14], [0.13, height], [0, height + 0.04]];
  s.lathe(profile, c.darkWood, 6) { bands: [c.darkWood, c.cream, c.darkWood, c.paleWood] };
local skiDock = [
  p.decking(1.4, 2.8, 9, 0.2).at(0, 0.06, 0.8),
  pile(0.45).at(0.7, 0, -0.45).mirrored(),
  pile(0.45).at(-0.7, 0, 2.05),
  p.flag(1.9, c.purple, 0.6).scaled(-1, 1, 1).at(-0.7, 0, 2.05),
];
local jetSkiDock = [s.group([
  pile(0.75).at(1.15, 0, 0.9),
  s.rod([1.15, 0.52, 0.9], [1.15, 0.06, 1.6], 0.03, c.cream, 3),
  s.rod([1.15, 0.06, 1.6], [1.15, 0.06, 3], 0.03, c.cream, 3),
  p.times(3, function(i) p.ball(0.15, [c.red, c.white][i % 2]).at(1.15, 0.06, 1.8 + 0.6 * i)),
]).mirrored()];

local roofStripe(i, x) =
  s.polygon([[x - 3 / 14, 0, -1.5], [0, 1.1, 0], [x + 3 / 14, 0, -1.5]], [c.coral, c.white][i % 2]);
local gate = [
  s.box([2.8, 0.14, 2.6], c.white).at(0, -0.04, 0),
  s.box([0.16, 2.2, 2.3], c.cream).at(1.2, 1.1, 0).mirrored(),
  s.box([2.4, 2.2, 0.12], c.cream).at(0, 1.1, -1.1),
  p.boarding(2.4, 0.6, 9, [c.teal, c.mint]).at(0, 0.3, -1.17),
  p.post(2.2, 0.12, c.white).at(1.24, 0, -1.16).mirrored(),
  window(c.leaf).at(0.56, 1.1, -1.17).mirrored(),
  s.around(4, [
    p.across(3, 7, roofStripe),
    p.awning(3, 0.01, 0, 7, [c.coral, c.white]).at(0, 0, -1.49),
  ]).scaled(1, 1, 0.93).at(0, 2.22, 0),
  p.sign(0.52, c.blue, sunEmblem).at(0, 2.75, -1.15),
  p.flag(0.8, c.coral, 0.55).at(0, 3.25, 0),
];

local pier = [
  p.decking(2.2, 9, 24, 0.16).at(0, 0.25, 4.5),
  p.times(3, function(i) pile(0.85).at(1.08, 0, 0.3 + 4.25 * i).mirrored()),
  p.patch(s.rectangle(1.06, 8.8), p.gold).at(0, 0.26, 4.5),
  p.patch(s.rectangle(0.9, 8.8), c.red).at(0, 0.27, 4.5),
  p.lifeRing(0.24).at(-1.08, 0.55, 0.1),
  p.flag(2.6, c.blue).at(-1.08, 0, 8.8),
];

local hammock =
  local sling(z, rise) = p.times(7, function(i)
    local x = (i - 3) / 3;
    [1.35 * x, 0.55 + 0.7 * x * x + rise * (1 - x * x), 1.3 + z * (1 - x * x * x * x)]);
  local rows = [sling(-0.42, 0.06), sling(-0.15, -0.06), sling(0.1, -0.04), sling(0.3, 0.16)];
  p.times(3, function(i) s.grid(rows[i:i + 2], [c.orange, c.yellow][i % 2]) { twoSided: true });
local coolBox = s.group([
  s.box([0.56, 0.34, 0.4], c.blue, 0.04).at(0, 0.17, 0),
  s.box([0.6, 0.1, 0.44], c.white, 0.04).at(0, 0.38, 0),
]);
local restArea = [
  p.patch(s.roundedRectangle(2.9, 2.6, 0.3), c.staff).at(0, 0.016, -0.15),
  p.patch(s.roundedRectangle(2.6, 2.3, 0.2), c.cream).at(0, 0.022, -0.15),
  p.across(2.1, 5, function(i, z) p.patch(s.rectangle(2.6, 0.16), [c.mint, c.coral][i % 2]).at(0, 0.028, z - 0.15)),
  p.post(2.24, 0.09).at(1.4, 0, 1.35).mirrored(),
  p.awning(3, 0.6, 0.22, 9, [c.staff, c.white]).at(0, 2.4, 1.55),
  hammock,
  s.box([0.36, 0.14, 0.4], c.white, 0.06).turned(0, 0, -28).at(-0.62, 0.78, 1.25),
  coolBox.turned(0, 20, 0).at(1.15, 0, 0.55),
];

local arrow = [
  s.extrude(s.symmetric([[0, 0.71], [0.68, -0.07], [0.29, -0.07], [0.29, -0.62]]), 0.06, c.white),
  s.extrude(s.symmetric([[0, 0.6], [0.52, 0], [0.22, 0], [0.22, -0.55]]), 0.14, '#d93a1e', 0.06).at(0, 0.06, 0)
  { topColor: '#ff7a21' },
];

local cabins = p.numbered('cabin', std.map(cabin, cabinColors));
local curtains = p.numbered('curtain', std.map(curtain, cabinColors));

s.files(cabins + curtains + {
  main_counter: mainCounter,
  rent_counter: rentCounter,
  bar: bar,
  pallet: pallet,
  cash_mat: cashMat,
  board_rack: boardRack,
  ski_rack: skiRack,
  cabin_dirt: cabinDirt,
  flies: flies,
  bin: bin,
  chest: chest,
  press: press,
  press_screw: pressScrew,
  player_hut: hut(c.red, boltEmblem, dumbbell.turned(0, -15, 0).at(0.65, 0.3, -0.86)),
  staff_hut: hut(c.staff, capEmblem, mopAndBucket.at(0.6, 0.11, -0.86)),
  surf_point: surfPoint,
  ski_dock: skiDock,
  jet_ski_dock: jetSkiDock,
  gate: gate,
  pier: pier,
  rest_area: restArea,
  arrow: arrow,
})
