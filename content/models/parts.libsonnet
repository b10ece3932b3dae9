// What buildings, items and rides have in common. Whatever has a face turns it toward -z, where the camera is.
local c = import 'palette.libsonnet';
local s = import 'shapes.libsonnet';

{
  local p = self,

  juice: '#ff9a14',
  gold: '#ffc21a',
  glass: '#9fe6ff',
  seaweed: '#3f9b45',
  mud: '#96693c',

  times(count, make):: std.makeArray(count, make),
  // `make(i, x)` for the middles of `count` equal parts of a width.
  across(width, count, make):: p.times(count, function(i) make(i, width * ((i + 0.5) / count - 0.5))),
  // Turns [a, b] into { name_1: a, name_2: b }.
  numbered(name, list):: { [name + '_' + (i + 1)]: list[i] for i in std.range(0, std.length(list) - 1) },

  // Things with one side only, which cost two triangles or so: a decal stands, a patch lies.
  decal(outline, color):: s.plate(outline, 0, color),
  patch(outline, color):: s.extrude(outline, 0, color),
  panel(width, height, color):: p.decal(s.rectangle(width, height), color),
  boarding(width, height, count, colors)::
    local plank(i, x) = p.panel(width / count, height, colors[i % std.length(colors)]).at(x, 0, 0);
    s.group(p.across(width, count, plank)),
  puddle(radius, color, seed):: p.patch(p.times(12, function(i)
    local reach = radius * (0.72 + 0.4 * s.noise(seed + i));
    [reach * s.sin(30 * i), 0.8 * reach * s.cos(30 * i)]), color),

  // Planks that lie along x, with their tops at y = 0.
  decking(width, depth, count, thickness)::
    local plank(i, z) = p.patch(s.rectangle(width, depth / count - 0.035), [c.paleWood, '#e8b273'][i % 2]).at(0, 0, z);
    s.group([
      s.box([width - 0.06, thickness, depth - 0.04], c.darkWood).at(0, -thickness / 2 - 0.012, 0),
      p.across(depth, count, plank),
      p.panel(width, thickness * 0.7, c.wood).at(0, -thickness * 0.35, -depth / 2 + 0.015),
    ]),
  post(height, radius=0.08, color=c.wood, bottom=0)::
    s.lathe([[radius, bottom], [radius, height], [0, height + radius * 0.3]], color, 6)
    { bands: [color, c.lighter(color, 0.45)] },
  ball(radius, color):: s.sphere(radius, color, 6, 3) { topColor: c.lighter(color, 0.2) },

  // Walls between copies of a clockwise outline. A level is [y, x scale, z scale, the colour from there up].
  loft(outline, levels)::
    local closed = std.reverse(outline + [outline[0]]), top = levels[std.length(levels) - 1];
    local ring(level) = [[point[0] * level[1], level[0], point[1] * level[2]] for point in closed];
    s.group([
      p.times(std.length(levels) - 1, function(i) s.grid([ring(levels[i]), ring(levels[i + 1])], levels[i][3])),
      p.patch(outline, top[3]).scaled(top[1], 1, top[2]).at(0, top[0], 0),
    ]),

  // A ragged straw roof in layers, with its eaves at y = 0.
  thatch(width, depth, height, layers)::
    local points = 20, color = '#f5ae45';
    local squarish(value) = if std.abs(value) < 0.01 then 0 else std.sign(value) * std.pow(std.abs(value), 0.45);
    local ring(size, y, ragged) = p.times(points + 1, function(i)
      local angle = -360 * (i % points) / points, tip = ragged * (i % 2), reach = (size + 0.3 * tip) / 2;
      [width * reach * squarish(s.sin(angle)), y - tip, depth * reach * squarish(s.cos(angle))]);
    s.group(p.times(layers, function(i)
      local from = i / layers, to = (i + 1) / layers;
      s.grid([ring(1 - 0.86 * from, height * from, 0.16), ring(0.96 * (1 - to), height * to, 0)], c.lighter(color, 0.1))
      .flat() { topColor: c.darker(c.mix(color, c.darkWood, 0.6), if to < 1 then 0.15 else 0) })),

  // Striped cloth that slopes down from the origin toward -z, and ends in scallops.
  awning(width, depth, drop, count, colors)::
    local half = width / count / 2;
    s.group(p.across(width, count, function(i, x) s.group([
      s.polygon([[-half, -drop, -depth], [-half, 0, 0], [half, 0, 0], [half, -drop, -depth]], colors[i % 2])
      { twoSided: true },
      p.decal(s.symmetric([[half, 0], [half, -0.12], [half / 2, -0.22]]), colors[i % 2]).at(0, -drop, -depth),
    ]).at(x, 0, 0))),

  // It flies toward +x from the top of a pole.
  flag(height, color, size=0.7):: s.group([
    s.rod([0, 0, 0], [0, height, 0], 0.04, c.white, 4),
    s.sphere(0.08, c.yellow, 4, 2).at(0, height + 0.04, 0),
    s.polygons(
      [[0, -0.72, -0.1], [0, 0, 0], [0.5, -0.14, 0.1], [0.5, -0.62, -0.06], [1.1, -0.42, -0.14]],
      [[0, 1, 2, 3], [3, 2, 4]],
      color
    ).flat().scaled(size).at(0.03, height - 0.04, -0.03) { twoSided: true },
  ]),
  // Little flags on a line that sags along x.
  bunting(width, count, sag, colors=[c.red, c.yellow, c.blue, c.white, c.green])::
    local half = width / count / 2, y(x) = -sag * (1 - 4 * x * x / (width * width));
    s.group(p.across(width, count, function(i, x) s.polygon(
      [[x - half, y(x - half), 0], [x + half, y(x + half), 0], [x, y(x) - 0.3, -0.08]], colors[i % std.length(colors)]
    ) { twoSided: true })),

  // A round board that leans back to face the camera. The emblem is drawn for a radius of 1.
  sign(radius, color, emblem):: s.group([
    s.plate(s.oval(1, 1), 0.14, c.white),
    p.decal(s.oval(0.86, 0.86), color).at(0, 0, -0.09),
    s.group(emblem).at(0, 0, -0.12),
  ]).scaled(radius).turned(32, 0, 0),
  lifeRing(radius=0.3):: s.torus(radius, radius * 0.36, c.red, 8, 4).turned(-90, 0, 0) { stripes: [c.red, c.white] },

  // It lies along z with its top at y = 0.
  board(length, width, thickness, color)::
    local outline = s.symmetric([[0, 0.5], [0.27, 0.4], [0.47, 0.17], [0.5, -0.08], [0.4, -0.34], [0.2, -0.5]]);
    s.group([
      p.loft(outline, [[-1, 0.85, 0.96, c.white], [-0.4, 1, 1, color], [-0.06, 0.88, 0.97, color]]),
      p.patch(s.symmetric([[0, 0.47], [0.11, 0.36], [0.11, -0.48]]), c.white),
    ]).scaled(width, thickness, length),
  // A board that is only seen from its top side costs less.
  standingBoard(length, color, stripe=c.white)::
    local outline = s.symmetric([[0, 1], [0.09, 0.9], [0.15, 0.68], [0.15, 0.3], [0.08, 0]]);
    s.group([
      s.plate(outline, 0.05, color),
      p.decal(s.symmetric([[0, 0.97], [0.035, 0.88], [0.035, 0]]), stripe).at(0, 0, -0.03),
    ]).scaled(length),
  standingSki(length, color):: s.group([
    s.plate(s.symmetric([[0, 1], [0.055, 0.9], [0.05, 0]]), 0.03, color),
    p.panel(0.1, 0.06, c.white).at(0, 0.8, -0.02),
    p.panel(0.085, 0.16, c.navy).at(0, 0.45, -0.02),
  ]).scaled(length),

  flipFlop(color):: s.group([
    s.extrude(s.symmetric([[0.05, 0.27], [0.13, 0.17], [0.09, -0.06], [0.1, -0.2], [0.04, -0.27]]), 0.06, color),
    s.rod([0, 0.09, 0.15], [0.11, 0.04, -0.06], 0.028, c.white, 3).mirrored(),
  ]),
  can(color)::
    s.lathe([[0, -0.22], [0.15, -0.2], [0.15, -0.06], [0.125, 0.05], [0.15, 0.17], [0.12, 0.22], [0, 0.21]], color, 7)
    { bands: [c.silver, color, c.white, color, c.silver, c.silver] },
  bottle(color)::
    s.lathe([[0.1, 0], [0.1, 0.1], [0.1, 0.26], [0.04, 0.35], [0.04, 0.48], [0, 0.48]], color, 5)
    { bands: [color, c.cream, color, color, c.white] },
  peel:: s.group([
    s.around(4, [s.polygons(
      [[-0.06, 0.26, 0.03], [0.06, 0.26, 0.03], [0.1, 0.06, 0.15], [-0.1, 0.06, 0.15], [0, 0.03, 0.36]],
      [[3, 2, 1, 0], [4, 2, 3]],
      c.yellow
    ) { twoSided: true }], 30),
    s.rod([0, 0.22, 0], [0.03, 0.4, 0], 0.06, c.darkWood, 4, 0.025),
  ]),
}
