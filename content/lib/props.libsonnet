// The look of buildings, rides and items. Nothing here collides or takes part in the game. `fields` are the object's
// further fields, such as its position.
local effects = import 'effects.libsonnet';
local o = import 'objects.libsonnet';
local visuals = import 'visuals.libsonnet';
local animator = visuals.animator, casting = visuals.casting, material = visuals.material, mesh = visuals.mesh;

local at(x, y, z) = { position: [x, y, z] };

local item(model) = function(fields={}) o.object('Graphic', fields, [mesh(model)]);
local building(model) = function(fields={}) o.object('Graphic', fields, [mesh(model, casting)]);
local stretched(model) = function(size, fields={}) item(model)({ scale: [size[0], 1, size[1]] } + fields);
local dirt(model, fliesAt) = o.object('Dirt', { active: false }, [mesh(model)], [
  o.object('Flies', { position: fliesAt }, [animator('flies')], [o.object('Swarm', {}, [mesh('flies')])]),
]);
// It stays level on the water, so that bobbing and hopping leave no wake in the air.
local trail(name, z, stern, width) = o.object(name, at(0, 0, z), [], [effects.wake([0, 0.06, stern], width)]);
// It shows through what stands in front of it, as the player does.
local arrow(controller, pose) = function(fields={})
  local look = material('unlit') { seenThrough: '#ffffffff' };
  o.object('Graphic', fields, [animator(controller)], [o.object('Arrow', pose, [mesh('arrow', look)])]);

{
  mainCounter:: building('main_counter'),
  rentCounter:: building('rent_counter'),
  bar:: building('bar'),
  boardRack:: building('board_rack'),
  skiRack:: building('ski_rack'),
  bin:: building('bin'),
  chest:: building('chest'),
  playerHut:: building('player_hut'),
  staffHut:: building('staff_hut'),
  surfPoint:: building('surf_point'),
  skiDock:: building('ski_dock'),
  jetSkiDock:: building('jet_ski_dock'),
  gate:: building('gate'),
  pier:: building('pier'),
  restArea:: building('rest_area'),

  // These take their size as [x, z] first.
  pallet:: stretched('pallet'),
  cashMat:: stretched('cash_mat'),

  // `n` is from 1 to 6.
  changingRoom(n, fields={}):: o.object('Graphic', fields, [mesh('cabin_' + n, casting)], [
    o.object('Door', at(-0.6, 0, -0.77) { scale: [0.1, 1, 1] }, [mesh('curtain_' + n)]),
    dirt('cabin_dirt', [0, 0.95, -1.35]),
  ]),

  press(fields={}):: o.object('Graphic', fields, [mesh('press', casting), animator('press')], [
    o.object('Screw', at(0, 0, 0.4), [mesh('press_screw')]),
  ]),

  yacht(fields, sailing=false)::
    o.object('Graphic', fields, [animator(if sailing then 'yacht_sailing' else 'yacht')], [
      o.object('Hull', {}, [], [
        o.object('Body', {}, [mesh('yacht', casting)]),
        if sailing then effects.wake([0, 0.3, -3.4], 2.4),
      ]),
    ]),

  // A ride's origin is on the sand, and `n` is from 1 to 3, from the left. animations/rides.jsonnet moves them.
  jetSki(n):: o.object('Ride', {}, [animator('jet_ski_' + n, n / 4)], [
    o.object('Craft', at(0, 0, 1.9), [mesh('jet_ski_' + n), o.component('BlobShadow', { size: [1.5, 2.6] })], [
      o.point('Seat', [0, 0.14, -0.05]),
      dirt('jet_ski_dirt', [0, 1.35, -0.1]),
    ]),
    trail('Trail', 1.9, -0.8, 0.9),
  ]),

  skiBoat(n):: o.object('Ride', {}, [animator('ski_boat_' + n, n / 4)], [
    o.object('Boat', at(0, 0, 6), [mesh('ski_boat_' + n), o.component('BlobShadow', { size: [2.1, 3.6] })], [
      o.point('Hitch', [0, 1, -1.2]),
    ]),
    o.object('Skier', at(0, 0.04, 1.6), [], [
      o.object('Handle', at(0, 0.07, 0.45), [], [o.object('Grip', at(0, 0, -0.25), [mesh('tow_handle')])]),
    ]),
    trail('Boat Trail', 6, -1.3, 1.1),
    trail('Skier Trail', 1.6, -0.4, 0.55),
  ]),

  wave():: o.object('Graphic', {}, [animator('wave')], [
    o.object('Swell', { scale: [0.6, 0.02, 0.5] }, [mesh('wave', material('glow'))], [
      o.object('Crest', {}, [mesh('wave_crest', material('unlit'))]),
    ]),
  ]),
  wavePoints:: [
    [side * point[0], point[1], point[2]]
    for side in [-1, 1]
    for point in [[4, 0, -2], [5, 0, 0], [4, 0, 2.5], [3.4, 1.3, 0]]
  ],

  directionArrow:: arrow('direction_arrow', at(0, 0.1, 0)),
  // It hovers on the camera's side of its target, on the line of sight, so that from the camera its tip comes down to
  // the target rather than to whatever lies beyond it. The camera looks down at 50 degrees.
  pointArrowHover:: [0, 2.29, -0.83],
  pointArrow:: arrow('point_arrow', { position: $.pointArrowHover, rotation: [55, 180, 0] }),

  cash:: item('cash'),
  surfboard(n):: item('surfboard_' + n)(),  // n from 1 to 4
  surfboardRidden:: item('surfboard_ridden'),
  waterSkis:: item('water_skis'),
  drink:: item('drink'),
  barrel():: o.object('Graphic', {}, [mesh('barrel')], [
    o.object('Level', at(0, -0.32, 0), [mesh('barrel_juice')]),
  ]),
  // `n` is from 1 to 9.
  trash(n):: item('trash_' + n)(),
  // `side` is 'left' or 'right'.
  footprint(side):: o.object('Graphic', {}, [mesh('footprint_' + side, material('unlit'))]),
}
