// What buyers use once they have been served. Each function gives a list of objects for the top of the scene: one
// facility at each of `places`, and the queue that feeds them.
local effects = import 'effects.libsonnet';
local ids = import 'ids.libsonnet';
local o = import 'objects.libsonnet';
local props = import 'props.libsonnet';
local economy = import 'resort/economy.libsonnet';
local parts = import 'resort/parts.libsonnet';
local tasks = import 'resort/tasks.libsonnet';
local widgets = import 'widgets.libsonnet';
local at = parts.at, holding = parts.holding, with = parts.with;

local numbers(places) = std.range(1, std.length(places));
local paths(kind, places) = ['/%s %d' % [kind, n] for n in numbers(places)];
local row(kind, places, center, make, paySize=[2.2, 2.2]) =
  local one(n) = parts.forSale('Buildings/%s %d' % [kind, n], places[n - 1], center, make(n), paySize);
  std.flatMap(one, numbers(places));

local cleaningSpot = [1.6, 1.6], doorstep = [1.8, 1.8];
// The zone is a simple one, since the other kind would keep the ring for those who wait to be admitted.
local cleanable(ringAt, spot=cleaningSpot) =
  parts.footprint(spot) + parts.simpleZone
  + parts.timed(widgets.timerRing(ringAt, 'icons/broom'));

// Where assistants look for something to clean, and the bin to which they take the trash.
local cleaningArea(kind, places, bin) =
  o.entity(kind + ' Cleaning')
  + with('CleanerSettings', { objectsToBeCleaned: paths(kind, places), trashContainer: '/' + bin });

local room(n) =
  local cabin = [0, 1.7];
  // Buyers walk in, so only the walls are in their way.
  local wall(name, size, center) =
    o.object(name, {}, [o.component('NavMeshObstacle', parts.box(size, parts.offset(cabin, center)))]);
  with('ChangingRoom', {
    cashStack: 'Tips',
    door: 'Graphic/Door',
    dirtyGraphic: 'Graphic/Dirt',
    changeClothesFX: 'Puff',
    cleanFX: 'Clean',
    changingClothesPosition: 'Inside',
    tipsCount: economy.bundlesTipped.room,
    changingClothesDuration: economy.seconds.changing,
    cleaningDuration: economy.seconds.cleaningRoom,
    lockCleaningTaskIndex: tasks.indexOf('first cleaning'),
  })
  + cleanable(parts.position(cabin, 3.2), doorstep)
  + holding([
    props.changingRoom(n, at(cabin)) {
      local outline = widgets.zoneOutline(doorstep, position=[0, 0, -cabin[1]]),
      children: [if part.name == 'Dirt' then part { children+: [outline] } else part for part in super.children],
    },
    // Narrower than the walls, so that the player fits through the gap that shows between two cabins.
    parts.blocking(o.object('Solid', {}, [o.component('BoxCollider', parts.box([1.5, 1.6], cabin))])),
    wall('Left Wall', [0.4, 1.6], [-1, 0]),
    wall('Right Wall', [0.4, 1.6], [1, 0]),
    wall('Back Wall', [2.4, 0.2], [0, 0.8]),
    o.point('Inside', parts.position(parts.offset(cabin, [0, 0.2])), 180),
    effects.changingPuff(parts.position(cabin, 2.3)),
    effects.cleanSparkle([0, 1.2, 1]),
    parts.tips([1.2, 0], 'Changing Room Tips'),
  ]);

local surfPoint(n) =
  with('SurfPoint', { cashStack: 'Tips', tipsCount: economy.bundlesTipped.surf })
  + holding([props.surfPoint(), parts.tips([1.1, -0.7], 'Surf Point Tips %d' % n)]);

// The animated object tells the ride's entity when its animation has ended.
local ride(kind, fields, animated, seat, tips) =
  with(kind, fields { startRidingPosition: '.', ridingPosition: 'Ride/' + seat, cashStack: 'Tips' })
  + with('AnimatorRef', { instance: 'Ride' })
  + holding([
    animated {
      components+: [
        o.component('KNEntity'),
        o.component('SendActivityEndsAnimationEventAuthoring', { attachComponentOnObject: '..' }),
      ],
    },
    tips,
  ]);

local jetSki(n) =
  ride(
    'JetSki',
    { tipsCount: economy.bundlesTipped.jetSki, cleaningDuration: economy.seconds.cleaningJetSki },
    props.jetSki(n),
    'Craft/Seat',
    // On the side of the jet ski before it, which has been bought: on the other, the next one's pay zone is out.
    parts.tips([-1.15, -0.2], 'Jet Ski Tips %d' % n)
  ) + cleanable([0, 2.4, 1.9]) + holding([props.jetSkiDock(), widgets.zoneOutline(cleaningSpot, 'icons/broom')]);

local skiBoat(n) =
  local tips = parts.tips([1.5, -0.7], 'Water Ski Point Tips %d' % n);
  ride('WaterSkiBoat', { tipsCount: economy.bundlesTipped.waterSki }, props.skiBoat(n), 'Skier', tips)
  + holding([
    props.skiDock(),
    o.entity('Rope', {}, [
      o.component('LineRenderer', { width: 0.06, color: '#fff4dc' }),
      o.authored('LineRendererRef', { instance: '.' }),
      o.authored('Rope', { StartPosition: '../Ride/Boat/Hitch', EndPosition: '../Ride/Skier/Handle' }),
    ]),
  ]);

{
  // A room's pay zone is narrower than the others, as it lies beside the doorstep of the room before it.
  changingRooms(places, queuePlaces, bin):: row('Changing Room', places, [0, 1.7], room, [1.8, 2.2]) + [
    parts.queue('Changing Rooms', queuePlaces)
    + with('ChangingRoomsQueue', { changingRooms: paths('Changing Room', places) }),
    cleaningArea('Changing Room', places, bin),
  ],

  // Waves come in at the buyers' own speed, so that a surfer who has caught one stays on it.
  surfing(places, queueHead, wavesFrom, wavesTo):: row('Surf Point', places, [0, 0], surfPoint) + [
    parts.queue('Surf Area', [queueHead], facing=-90)
    + with('SurfboardArea', { waveSettingsObject: '/Waves', startPoints: paths('Surf Point', places) }),
    o.entity('Waves', {}, [], [o.point('Start', parts.position(wavesFrom)), o.point('End', parts.position(wavesTo))])
    + with('WaveSettings', {
      wavePrototype: ids.prototype('Others/Wave'),
      waveStartPoint: 'Start',
      waveEndPoint: 'End',
      waveContainer: '.',
      moveTime: (wavesFrom[1] - wavesTo[1]) / economy.buyers.speed,
      spawnTime: 4.5,
      activeTime: [0.5, 0.98],
    }),
  ],

  waterSkiing(places, queueHead):: row('Water Ski Point', places, [0, 2], skiBoat) + [
    parts.queue('Skiing Area', [queueHead], facing=-90)
    + with('WaterSkiArea', { boats: paths('Water Ski Point', places) }),
  ],

  jetSkiing(places, queueHead, bin):: row('Jet Ski', places, [0, 1.9], jetSki) + [
    parts.queue('Ride Jet Ski', [queueHead], facing=-90)
    + with('RideJetSkiQueue', { changingRooms: paths('Jet Ski', places) }),
    cleaningArea('Jet Ski', places, bin),
  ],
}
