// The resort: where everything stands. The sea is toward +z, which is the top of the screen. A place is [x, z], and
// for a building it is where the player stands to use it.
local ids = import 'ids.libsonnet';
local o = import 'objects.libsonnet';
local props = import 'props.libsonnet';
local amenities = import 'resort/amenities.libsonnet';
local characters = import 'resort/characters.libsonnet';
local counters = import 'resort/counters.libsonnet';
local economy = import 'resort/economy.libsonnet';
local facilities = import 'resort/facilities.libsonnet';
local parts = import 'resort/parts.libsonnet';
local tasks = import 'resort/tasks.libsonnet';
local scenery = import 'scenery.libsonnet';
local widgets = import 'widgets.libsonnet';
local at = parts.at, with = parts.with;

local beach = { left: -21, right: 21, back: -16, shore: 9.7 };
local start = [0, 1.4];
local mainCounter = [0, -1.7], rental = [10.5, 2.6], bar = [16.4, -2.8], press = [13.6, -9];
local gates = { main: [0, -17.4], exit: [5.2, -17.4], jetSki: [10.5, -17.4] };
local surfLane = { x: -14.6, width: 9, end: 27 };

local camera =
  local offset = [0, 24.3, -20];
  local position = [start[0] + offset[0], offset[1], start[1] + offset[2]];
  o.entity('Camera', { position: position, rotation: [50, 0, 0] }, [o.component('Camera')])
  + with('CameraRef', { instance: '.' }) + with('CameraSettings', { offset: offset, focusOnTargetSpeed: 3 });

local arrows =
  o.entity('Arrows', {}, [], [
    o.object('Direction', { active: false }, [], [props.directionArrow({ position: [0, 0.5, 0] })]),
    props.pointArrow() { name: 'Point', active: false },
  ]) + with('ArrowsController', { directionArrow: 'Direction', pointArrow: 'Point', directionArrowOffset: 1.7 });

// Shows how to steer while the player stands at the start, until the counter has been built.
local steeringCue =
  o.entity('Steering Cue', at(start), [], [widgets.dragCue([3.2, 0, -3.6]) { scale: [0.7, 0.7, 0.7] }])
  + parts.trigger([1.5, 1.5]) + parts.simpleZone + with('ObjectsSwitcher', { activeOnInteract: ['Drag Cue'] });

local ground =
  local width = beach.right - beach.left, depth = beach.shore - beach.back, middle = (beach.shore + beach.back) / 2;
  local fence(size, center) = o.component('BoxCollider', parts.box(size, center, height=4));
  local margin = 0.4;
  o.object('Ground', {}, [
    o.component('BoxCollider', { center: [0, -1, 0], size: [100, 2, 100] }),
    fence([width + 4, 2], [0, beach.shore + 1]),
    fence([width + 4, 2], [0, beach.back - 1]),
    fence([2, depth], [beach.left - 1, middle]),
    fence([2, depth], [beach.right + 1, middle]),
    o.component('NavMeshSurface', {
      walkable: [
        { x: beach.left + margin, y: beach.back + margin, width: width - 2 * margin, height: depth - 2 * margin },
        {
          x: surfLane.x - surfLane.width / 2,
          y: beach.shore - 1,
          width: surfLane.width,
          height: surfLane.end - beach.shore + 2,
        },
      ] + [{ x: gate[0] - 0.6, y: gate[1] - 0.6, width: 1.2, height: 3 } for gate in std.objectValues(gates)],
    }),
  ]);

local surf = [
  o.entity('Surf Sound %d' % n, at([13 * (n - 2), beach.shore]))
  + with('WaterSoundController', { soundTag: ids.tag('SFX/Beach Waves %d' % n), soundTransform: '.' })
  for n in [1, 2, 3]
];

local surroundings = scenery.beach(gaps=[gate[0] for gate in std.objectValues(gates)]);

local decoration =
  local standing(prop, side) = prop { children+: [parts.solid([side, side])] };
  local palms = [[-20.6, 0.4, 10], [-8.4, -12.2, 200]];  // [x, z, yaw]
  local sunbathing(x, z, color, other) = [
    standing(scenery.parasol(x, z, color), 0.2),
    scenery.towel(x - 1.1, z - 0.7, other, 12),
    scenery.lounger(x + 1.1, z - 0.5, color, -8),
  ];
  o.object(
    'Decoration',
    {},
    [],
    sunbathing(-15.6, -12.2, 'yellow', 'blue') + sunbathing(-12.4, -11.4, 'pink', 'teal')
    + sunbathing(19.4, 0.8, 'coral', 'yellow')
    + [standing(scenery.palm(palm[0], palm[1], palm[2], 0.9), 0.5) for palm in palms]
    + [scenery.lamp(x, -15.7) for x in [-17, -10, -3.2, 13.6, 19]] + [scenery.bench(x, -15.5) for x in [-6.6, 16.2]]
    + [
      standing(scenery.sandcastle(-8.4, 7.4, 20), 1.2),
      scenery.beachBall(-7.2, 3.2),
      scenery.beachBall(12.6, -5.6, 70),
      scenery.swimRing(6.2, -0.6),
      scenery.starfish(-9.4, 8.9, 30),
      scenery.starfish(5.2, 8.8, 100),
      scenery.starfish(-2.2, -11.6, 60, 0.8),
      scenery.shell(-1.6, 3.4, 40),
      scenery.shell(15.9, 8.6, 200),
      scenery.shell(-6.4, -5, 120),
      scenery.shell(2.2, -7.4, 300),
      scenery.floatingRing(5, 12.5),
    ]
    + [scenery.buoy(x, z) for x in [surfLane.x - 6, surfLane.x + 5.6] for z in [13.5, 18.5, 23.5]]
  );

// The shore as it is until the rides take it over.
local quietShore = o.object('Quiet Shore', {}, [], [
  scenery.palm(6.2, 6, 170, 0.95),
  scenery.palm(-5.6, 5.6, 20, 0.8),
  scenery.parasol(-0.6, 6.9, 'coral'),
  scenery.towel(0.8, 6.3, 'teal', -14),
  scenery.parasol(11.6, 6.4, 'teal'),
  scenery.towel(10.2, 5.8, 'yellow', 20),
  scenery.parasol(8.2, -5, 'blue'),
  scenery.towel(7.1, -5.7, 'coral', 12),
  scenery.rock(14.4, 8.4, 50, 0.7),
]);

o.files({
  level_1: o.scene(
    'Level 1',
    [camera, characters.player(start), arrows, steeringCue, ground, quietShore, surroundings, decoration]
    + surf
    + amenities.treasure([4.6, 2.6])

    + counters.main(mainCounter, parts.removing('/Steering Cue'))
    + characters.cashier('Workers/Main Cashier', 'Buildings/Main Issue Zone', mainCounter, [-3.1, -0.9])
    + counters.rack('Buildings/Surfboard Generator', [-3.6, -9], -1, props.boardRack, 'Items/Surfboard', 'surfboard')
    + counters.rack(
      'Buildings/Water Ski Generator',
      [3.6, -9],
      1,
      props.skiRack,
      'Items/Water Skis',
      'water_skis',
      parts.adding('/Main Issue Zone/Water Skis') + parts.adding('/Main Issue Zone Solids/Water Skis Solid')
    )

    // Seen from the main counter, the first room lies wholly off the screen's edge, so that the arrow leads to it.
    + facilities.changingRooms(
      [[-7.2 - 2.4 * i, -1.2] for i in std.range(0, 5)],
      [[-10.2, -4 - i] for i in std.range(0, 10)] + [[-11.2, -14]],
      'Rooms Bin'
    )
    + amenities.bin('Rooms Bin', [-3.6, 2.6], 'Changing Room Trash')
    + facilities.surfing(
      [[surfLane.x + x, 8.2] for x in [3, 0, -3]],
      [-12.6, 5],
      [surfLane.x, surfLane.end],
      [surfLane.x, beach.shore]
    )
    + facilities.waterSkiing([[x, 8.6] for x in [-5.5, -1.5, 2.5]], [-2, 6.3])

    + counters.rental(rental, parts.removing('/Quiet Shore'))
    + characters.cashier('Workers/Jet Ski Cashier', 'Buildings/Jet Ski Rent Zone', rental, [7.44, 2.8])
    + facilities.jetSkiing([[x, 8.6] for x in [7.5, 10.5, 13.5]], [8.4, 6], 'Jet Ski Bin')
    + amenities.bin('Jet Ski Bin', [15.4, 4.4], 'Jet Ski Trash')

    + counters.bar(bar)
    + characters.cashier('Workers/Bar Cashier', 'Buildings/Bar', bar, [16.4, 0.7])
    + counters.press(press)
    + characters.porter([19, -6.6], press, bar)
    + amenities.restArea([18.8, -11.8])

    + amenities.gymHut([-18.2, -8.8])
    + amenities.staffHut([8.6, -11.2])
    + amenities.yacht([18, 7.4])

    + amenities.entrance(
      'Main',
      gates.main,
      ['Surfing', 'Water Skiing'],
      economy.buyers.mainGate,
      tasks.indexOf('open')
    )
    + amenities.entrance('Jet Ski', gates.jetSki, ['Jet Skiing'], economy.buyers.jetSkiGate)
    + amenities.exit(gates.exit)
  ),
})
