// Modelling. x is right, y up and z forward; every shape is centred on its origin until it is moved.
//
//   local s = import 'shapes.libsonnet', c = import 'palette.libsonnet';
//   s.files({ stool: [
//     s.cylinder(0.3, 0.1, c.coral).at(0, 0.55, 0),
//     s.rod([0.2, 0, 0], [0.1, 0.5, 0], 0.04, c.wood).mirrored(),
//   ] })
//
// Further fields are added with `{ ... }` after a shape:
//   any but a group   smooth: false for facets; twoSided: true; topColor, to which the colour fades upward
//   turned shapes     arc (degrees from +z toward +x); stripes (colours, one to a segment); bands (one to a span)
//
// Triangles: a box has 12, or 44 with rounded edges; a cylinder 4 to a segment; a sphere 2 * segments * (rings - 1).
local o = import 'objects.libsonnet';

local pi = 3.141592653589793;
local degrees(radians) = radians * 180 / pi;
local atan2(y, x) =
  if x == 0 then (if y == 0 then 0 else if y > 0 then pi / 2 else -pi / 2)
  else std.atan(y / x) + (if x > 0 then 0 else pi);

// A shape is scaled, then turned, then moved, in whichever order these are called. Group it to do otherwise.
local shape(type) = {
  type: type,
  at(x, y, z):: self { position: [x, y, z] },
  // Degrees, applied z, then x, then y. Positive x tips the top toward +z, positive z tips it toward -x.
  turned(x, y, z):: self { rotation: [x, y, z] },
  scaled(x, y=x, z=x):: self { scale: [x, y, z] },
  // Both it and its reflection in x = 0.
  mirrored():: self { mirror: true },
  flat():: self { smooth: false },
};
local flatten(items) = std.flatMap(function(item) if std.isArray(item) then flatten(item) else [item], items);

{
  local s = self,

  sin(angle):: std.sin(angle * pi / 180),
  cos(angle):: std.cos(angle * pi / 180),
  // From 0 to 1, and always the same for the same number.
  noise(seed):: local x = std.sin(seed * 12.9898 + 4.1) * 43758.5453; x - std.floor(x),

  // A model's file for each list of shapes. Here and in a group, lists may be nested.
  files(models):: o.files(std.mapWithKey(function(name, shapes) { shapes: flatten(shapes) }, models)),
  group(shapes):: shape('Group') { shapes: flatten(shapes) },
  // `count` copies round the y axis.
  around(count, shapes, start=0)::
    s.group([s.group(shapes).turned(0, start + 360 * i / count, 0) for i in std.range(0, count - 1)]),

  // `radius` rounds the edges; `taper` is the top's [width, depth] as parts of the bottom's.
  box(size, color, radius=0, taper=[1, 1])::
    shape('Box') { size: size, color: color, radius: radius, taper: taper, segments: 1 },
  sphere(radius, color, segments=8, rings=5)::
    shape('Sphere') { radius: radius, color: color, segments: segments, rings: rings },

  // These stand along y.
  cylinder(radius, height, color, segments=10, topRadius=radius)::
    shape('Cylinder') { radius: radius, topRadius: topRadius, height: height, color: color, segments: segments },
  cone(radius, height, color, segments=10):: s.cylinder(radius, height, color, segments, 0),
  capsule(radius, height, color, segments=8, rings=4)::
    shape('Capsule') { radius: radius, height: height, color: color, segments: segments, rings: rings },
  torus(radius, tubeRadius, color, segments=12, rings=5)::
    shape('Torus') { radius: radius, tubeRadius: tubeRadius, color: color, segments: segments, rings: rings },
  // The profile is [radius, y] from the bottom up. A radius of 0 closes an end.
  lathe(profile, color, segments=10):: shape('Lathe') { profile: profile, color: color, segments: segments },
  // Level, and seen from above only.
  disc(radius, color, segments=12):: s.extrude(s.oval(radius, radius, segments), 0, color),
  // An open tube between two points.
  rod(from, to, radius, color, segments=5, endRadius=radius)::
    local d = [to[i] - from[i] for i in [0, 1, 2]], level = std.sqrt(d[0] * d[0] + d[2] * d[2]);
    s.lathe([[radius, 0], [endRadius, std.sqrt(level * level + d[1] * d[1])]], color, segments)
    .at(from[0], from[1], from[2]).turned(degrees(atan2(level, d[1])), degrees(atan2(d[0], d[2])), 0),

  // The outline is [x, z] as seen from above, either way round, and may be concave. A height of 0 leaves only the top.
  extrude(outline, height, color, bevel=0, taper=[1, 1])::
    shape('Extrusion') { outline: outline, height: height, color: color, bevel: bevel, taper: taper },
  // The outline is [x, y], and the depth runs along z.
  plate(outline, depth, color):: s.group([s.extrude(outline, depth, color).turned(-90, 0, 0)]),
  // The outline is [z, y], a side view, and the width runs along x.
  slab(outline, width, color):: s.group([s.extrude([[p[1], p[0]] for p in outline], width, color).turned(0, 0, 90)]),

  // Convex faces of indices into the points, clockwise as seen. `colors` is one colour, or one to a point.
  polygons(points, faces, colors)::
    shape('Polygons') { points: points, faces: faces, [if std.isArray(colors) then 'colors' else 'color']: colors },
  polygon(points, colors):: s.polygons(points, [std.range(0, std.length(points) - 1)], colors),
  // A skin over rows of points. It faces up when the rows go along +z and their points along +x.
  grid(rows, colors):: s.polygons(std.flattenArrays(rows), [], colors) { columns: std.length(rows[0]) },

  // Outlines.
  rectangle(width, height)::
    local x = width / 2, y = height / 2;
    [[-x, -y], [-x, y], [x, y], [x, -y]],
  oval(radiusX, radiusZ, count=12)::
    [[radiusX * s.sin(360 * i / count), radiusZ * s.cos(360 * i / count)] for i in std.range(0, count - 1)],
  star(radius, innerRadius, tips=5):: [
    local reach = if i % 2 == 0 then radius else innerRadius;
    [reach * s.sin(180 * i / tips), reach * s.cos(180 * i / tips)]
    for i in std.range(0, 2 * tips - 1)
  ],
  roundedRectangle(width, depth, radius, steps=2):: [
    local angle = 90 * (corner + step / steps), middle = 90 * corner + 45;
    [
      std.sign(s.sin(middle)) * (width / 2 - radius) + radius * s.sin(angle),
      std.sign(s.cos(middle)) * (depth / 2 - radius) + radius * s.cos(angle),
    ]
    for corner in [0, 1, 2, 3]
    for step in std.range(0, steps)
  ],
  // A whole outline from its right half; points with x = 0 are not repeated.
  symmetric(half):: half + [[-p[0], p[1]] for p in std.reverse(half) if p[0] != 0],
}
