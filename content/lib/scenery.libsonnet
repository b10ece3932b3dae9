// The look of the place. Nothing here collides or takes part in the game.
//
// The sand is at y = 0 from z = -13 to the shore at z = 10 (waves wet it from z = 8.3), and the sea is at y = 0 beyond.
// The promenade runs from z = -16 to -13. Between x = -21 and 21 the beach is left clear.
local o = import 'objects.libsonnet';
local s = import 'shapes.libsonnet';
local visuals = import 'visuals.libsonnet';
local casting = visuals.casting, material = visuals.material, noise = s.noise;

local mesh(model, fields={}) = visuals.mesh('scenery/' + model, fields);
local animator(name, seed) = visuals.animator(name, noise(seed));
local pose(x, z, yaw, size) = { position: [x, 0, z], rotation: [0, yaw, 0], scale: [size, size, size] };
local prop(name, model, fields={}) =
  function(x, z, yaw=0, size=1) o.object(name, pose(x, z, yaw, size), [mesh(model, fields)]);
local colored(name, fields={}) =
  function(x, z, color, yaw=0) prop(name, std.asciiLower(name) + '_' + color, fields)(x, z, yaw);
local afloat(name, model) = function(x, z)
  o.object(name, { position: [x, 0, z] }, [animator('floating', x + z)], [o.object('Body', {}, [mesh(model)])]);

{
  palmCrown:: [0.8, 3.9, 0],

  // Each of these takes (x, z, yaw=0, size=1). At a yaw of 0 a palm leans toward +x.
  palm(x, z, yaw=0, size=1)::
    o.object('Palm', pose(x, z, yaw, size), [mesh('palm_trunk', casting), animator('palm', x + 3 * z)], [
      o.object('Crown', { position: $.palmCrown }, [mesh('palm_crown', casting)]),
    ]),
  rock:: prop('Rock', 'rock', casting),
  seaRock(x, z, yaw=0, size=1)::
    $.rock(x, z, yaw, size) { components: [mesh('rock'), mesh('rock_foam', material('glow'))] },
  shell:: prop('Shell', 'shell'),
  starfish:: prop('Starfish', 'starfish'),
  sandcastle:: prop('Sandcastle', 'sandcastle', casting),
  beachBall:: prop('Beach Ball', 'beach_ball', casting),
  swimRing:: prop('Swim Ring', 'swim_ring'),
  lamp:: prop('Lamp', 'lamp', casting),
  bench:: prop('Bench', 'bench', casting),
  bush:: prop('Bush', 'bush', casting),
  floweringBush:: prop('Flowering Bush', 'flowering_bush', casting),
  fern:: prop('Fern', 'fern'),
  flowers:: prop('Flowers', 'flowers'),
  duneGrass:: prop('Dune Grass', 'dune_grass'),

  // These take (x, z, color, yaw=0); models/scenery/props.jsonnet lists the colours of each.
  parasol:: colored('Parasol', casting),
  towel:: colored('Towel'),
  lounger:: colored('Lounger', casting),

  // These take (x, z), and bob on the water.
  buoy:: afloat('Buoy', 'buoy'),
  floatingRing:: afloat('Floating Ring', 'swim_ring'),

  // Some of what nature leaves on an empty beach, about two units across, and different at each place.
  wildPatch(x, z)::
    local pick(seed) = noise(3 * x + 7 * z + seed), side = if pick(1) < 0.5 then -1 else 1;
    local centerpieces =
      [$.rock(0, 0, 360 * pick(2), 0.55), $.floweringBush(0, 0, 0, 0.6), $.fern(0, 0, 360 * pick(2), 0.9)];
    o.object('Wild Patch', { position: [x, 0, z] }, [], [
      centerpieces[std.floor(2.99 * pick(3))],
      $.duneGrass(0.8 * side, 0.3, 0, 1.1),
      $.duneGrass(-0.7 * side, -0.1 + 0.5 * pick(4), 40, 0.8),
      (if pick(5) < 0.5 then $.shell else $.starfish)(1.1 * side, -0.4, 360 * pick(6), 0.8),
    ]),

  sun:: o.object('Sun', { rotation: [58, 52, 0] }, [o.component('Light')]),

  local dune(x, z, size, yaw) = o.object('Dune', pose(x, z, yaw, size), [mesh('dune', material('unlit'))], [
    plant[0](0, 0, -yaw, plant[2] / size) { position: plant[1] }
    for plant in [
      [if noise(x) < 0.5 then $.bush else $.floweringBush, [0.1, 1.05, 0.3], 0.9],
      [$.duneGrass, [-0.9, 1.02, -0.7], 1.2],
      [$.duneGrass, [1.3, 0.9, -0.8], 1],
      [$.duneGrass, [-1.8, 0.62, 0.9], 1],
      [$.duneGrass, [1.6, 0.3, 1.9], 0.9],
    ]
  ]),

  // What closes the beach at one end. `side` is -1 or 1.
  local flank(side) =
    local x(distance) = side * distance, jitter(seed) = 2 * noise(seed + side) - 1, inward = 90 + 90 * side;
    // Each of these is [distance from the middle, z, size].
    local dunes = [[25.4, -8.2, 1.1], [25.8, 1.6, 1.2], [31.5, -3.5, 1.5], [33, 4, 1.1], [38, -7, 1.4], [41, 2, 1.6]];
    local nearPalms = [[23, -11, 1], [23.2, -3.8, 1.15], [25, -2.8, 0.85], [23.4, 5.8, 1]];
    local farPalms = [[29.5, -10.5, 1.2], [29.5, 6, 1.1], [36, -1, 1.2], [36, -11, 1]];
    local rocks = [[22.4, -6.4, 0.9], [22.3, 2.6, 0.75], [23, 8, 1.3], [25.4, 7.6, 0.9], [34.5, 7.5, 1.2]];
    local seaRocks = [[24, 10.8, 1.9], [26.8, 12.6, 1.3], [24.4, 14.4, 0.9], [33, 15, 1.5]];
    [dune(x(d[0]), d[1] + jitter(d[0]), d[2], 100 * d[1]) for d in dunes]
    + [$.palm(x(p[0]), p[1] + jitter(p[1]), inward + 50 * jitter(p[0]), p[2]) for p in nearPalms + farPalms]
    + [$.rock(x(r[0]), r[1], 170 * jitter(r[1]), r[2]) for r in rocks]
    + [$.seaRock(x(r[0]), r[1], 170 * jitter(r[1]), r[2]) for r in seaRocks]
    + [$.fern(x(f[0]), f[1], 40 * f[1]) for f in [[22.2, -9.4], [22.2, -1.6], [22.1, 4.4], [28, -12]]]
    + [$.floweringBush(x(26.5), -12.2), $.starfish(x(21.6), 7.2, 20), $.shell(x(28), 8, 40)],

  // Low near the promenade, since the camera looks over it.
  local garden =
    local row(count, seed, plant) = [
      plant(88 * ((i + 0.5 * noise(i + seed)) / count - 0.5), noise(i * 7 + seed), i)
      for i in std.range(0, count)
    ];
    local bush(flowering) = if flowering then $.floweringBush else $.bush;
    row(30, 1, function(x, n, i) bush(i % 3 == 0)(x, -17.6 - 0.4 * n, 40 * n - 20, 0.85 + 0.3 * n))
    + row(26, 40, function(x, n, i) (if i % 3 == 0 then $.fern else $.flowers)(x, -19.6 - 2 * n, 30 * n, 1.2))
    + row(15, 80, function(x, n, i) $.palm(x, -23.5 - 2.5 * n, 900 * n, 0.9 + 0.3 * n))
    + row(16, 120, function(x, n, i) bush(i % 2 == 0)(x, -25 - 5 * n, 60 * n - 30, 1.3 + 0.5 * n)),

  // The sun, the ground, the sea and all that frames the playable beach. The hedge is left open at each x of `gaps`.
  beach(gaps)::
    local water(name, model, speeds) = o.object(name, {}, [
      mesh(model, material(model)),
      o.component('MoveTextureOffsetView', {
        moveTexturesData: [{ name: texture, moveSpeed: speeds[texture] } for texture in std.objectFields(speeds)],
      }),
    ]);
    local inGap(position) = position[2] > -20 && [x for x in gaps if std.abs(position[0] - x) < 2.3] != [];
    o.object('Beach', {}, [], [
      $.sun,
      o.object('Sand', {}, [mesh('sand', material('sand'))]),
      o.object('Promenade', {}, [mesh('promenade')]),
      water('Shallows', 'shallows', { _MainTex: [0.012, 0.03] }),
      water('Open Sea', 'open_sea', { _MainTex: [-0.008, 0.025], _DetailTex: [0.01, 0.012] }),
      o.object('Swash', {}, [animator('swash', 0)], [
        o.object('Water', {}, [mesh('swash', material('glow'))], [water('Foam', 'foam', { _MainTex: [0.03, -0.05] })]),
      ]),
      o.object('Left End', {}, [], flank(-1)),
      o.object('Right End', {}, [], flank(1)),
      o.object('Garden', {}, [], [plant for plant in garden if !inGap(plant.position)]),
    ]),
}
