// What the resort's buildings are put together from. A place on the sand is [x, z].
//
// Most of these are mixins, to be added to an entity: entity('Bin', at([0, 2])) + zone(...) + stack(...).
local effects = import 'effects.libsonnet';
local ids = import 'ids.libsonnet';
local o = import 'objects.libsonnet';
local props = import 'props.libsonnet';
local economy = import 'resort/economy.libsonnet';
local goods = import 'resort/goods.libsonnet';
local tasks = import 'resort/tasks.libsonnet';
local scenery = import 'scenery.libsonnet';
local widgets = import 'widgets.libsonnet';
local tag = ids.tag;

local bodyRadius = 0.35;

// The objects below `object` that keep the player out, each placed by the offsets of those above it.
local blocks(object) = std.objectHasAll(object, 'blocks');
local childrenOf(object) = if std.objectHas(object, 'children') then object.children else [];
local blockersIn(object, at) = std.flatMap(function(child)
  local offset = if std.objectHas(child, 'position') then child.position else [0, 0, 0];
  local where = [at[axis] + offset[axis] for axis in [0, 1, 2]];
  if blocks(child) then [child { position: where }] else blockersIn(child, where), childrenOf(object));
local withoutBlockers(object) =
  object { children: [withoutBlockers(child) for child in childrenOf(object) if !blocks(child)] };

{
  bodyRadius:: bodyRadius,
  player:: ['Player/Player'],
  playerAndAssistants:: $.player + ['Workers/Assistant'],
  playerAndPorter:: $.player + ['Workers/Porter'],

  position(place, y=0):: [place[0], y, place[1]],
  at(place, y=0):: { position: $.position(place, y) },
  offset(place, by):: [place[0] + by[0], place[1] + by[1]],

  with(type, fields={}):: { components+: [o.authored(type, fields)] },
  holding(children):: { children+: children },
  tagged(path):: $.with('TagRef', { tags: [tag(path)] }),
  // The camera can be sent here by the task card.
  focusable:: $.with('CameraTarget'),
  timed(ring):: $.with('TimerIndicator', widgets.timerIndicator) + $.holding([ring]),

  box(size, center=[0, 0], height=2):: { center: $.position(center, height / 2), size: [size[0], height, size[1]] },
  // Keeps the player out, and has the bots walk round.
  solid(size, center=[0, 0])::
    local box = $.box(size, center);
    $.blocking(o.object('Solid', {}, [o.component(type, box) for type in ['BoxCollider', 'NavMeshObstacle']])),
  // Marks an object that keeps the player out, which forSale takes out of its building.
  blocking(object):: object { blocks:: true },

  // Tells the zone's systems who comes and goes through `collider`, which is a trigger.
  sensing(collider, layer='Zones'):: {
    layer: layer,
    components+: [collider, o.component('KNTriggerEventsProvider')],
  },
  trigger(size, layer='Zones', center=[0, 0])::
    $.sensing(o.component('BoxCollider', $.box(size, center) { isTrigger: true }), layer),
  // For a trigger that admits anyone, moving or not.
  simpleZone:: $.with('SimpleInteractionZone', { movingInteraction: true }),

  // Seen from the camera, a character's body stands up over the sand beyond its feet, toward the sea. One whose feet
  // are a metre short of an outline's near side still shows most of its body over the outline, and looks as if it
  // stood on it; only from about a metre and a half away is it seen clear of it. A zone takes it from this far.
  lean:: 1.3,
  // As it walks, a character's feet reach this far beside it, and ahead of it or behind it: one that stands this far
  // beside an outline, or beyond its far side, has a foot on it.
  stride:: 0.27,
  // The trigger for an outline of `size`, for a body of `bodyRadius`: it takes a character whose centre is within the
  // outline, up to `stride` beside it or beyond its far side, or up to `lean` in front of it; no one who stands clear.
  // It is rounded at the corners as the outline is, so that one who stands beyond a corner is not taken either: a box
  // of the straight part, grown by the rounding, which also rounds its top and bottom within the 2 m that it stands.
  footprint(size, layer='Zones')::
    local round = widgets.markingRounding, rounding = round + $.stride - bodyRadius, height = 2;
    local half = [std.max(0, side / 2 - round) for side in size], front = -half[1] - $.lean + $.stride;
    local points = [
      [x, y, z]
      for x in [-half[0], half[0]]
      for y in [rounding, height - rounding]
      for z in [front, half[1]]
    ];
    $.sensing(o.component('ConvexCollider', { isTrigger: true, points: points, radius: rounding }), layer),

  // With `standStill`, the seconds that one must stand in it; otherwise walking through is enough.
  zone(size, admits, standStill=null):: $.footprint(size) + $.with('InteractionZone', {
    canInteractTags: std.map(tag, admits),
    movingInteraction: standStill == null,
    delayToCanInteract: if standStill == null then 0 else standStill,
  }),
  // The outline lights up while someone stands in the zone and counts.
  lit(outline='Outline')::
    $.with('ObjectsSwitcher', { activeOnInteract: [outline + ' Lit'], inactiveOnInteract: [outline] }),
  outlinedZone(size, admits, icon, standStill=null)::
    $.zone(size, admits, standStill) + $.lit()
    + $.holding([widgets.zoneOutline(size, icon), widgets.zoneOutline(size, icon, lit=true)]),

  // `columns` are the positions of the lowest items' centres.
  stack(columns, capacity=0, anchor={})::
    local names = ['Column %d' % n for n in std.range(1, std.length(columns))];
    $.with('Stack', {
      pickupTime: 0.35,
      stackTargetTransforms: names,
      maxObjStackCount: capacity,
      moveCurve: [[0, 0], [0.3, 2.2], [1, 0]],
    }) + $.holding(std.mapWithIndex(function(i, column) o.object(names[i], { position: column } + anchor), columns)),

  handsOut(pile='.'):: $.with('PickupZone', { stackObject: pile, pickupCooldown: 0.13 }),
  takesIn(items, destroy=false):: $.with('DropZone', {
    stackObject: '.',
    dropItemTags: std.map(tag, items),
    dropCooldown: 0.11,
    destroyOnComplete: destroy,
  }),

  // `across` by `deep` columns of bundles, which the player takes all at once. The zone reaches round the mat as far as
  // whoever is seen against the pile stands: a pile only gives, so standing in it and in a zone beside it does no harm.
  cashPile(name, place, stackTag, across, deep, capacity)::
    local pitch = [0.66, 0.38], size = [across * pitch[0] + 0.15, deep * pitch[1] + 0.15];
    local columns = [
      [(x - (across - 1) / 2) * pitch[0], 0.11, (z - (deep - 1) / 2) * pitch[1]]
      for z in std.range(0, deep - 1)
      for x in std.range(0, across - 1)
    ];
    o.entity(name, $.at(place), [], [props.cashMat(size)])
    + $.tagged('Stack/' + stackTag) + $.stack(columns, capacity) + $.zone([side + 0.9 for side in size], $.player)
    + $.with('PickupZone', { stackObject: '.', pickupAll: true, pickupCooldown: 0.1 }),

  // Beside a server.
  takings(place, stackTag)::
    $.cashPile('Takings', place, stackTag, 2, 4, economy.room.takings) + $.with('SpawnMaxIndicator') + $.focusable,
  tips(place, stackTag):: $.cashPile('Tips', place, stackTag, 1, 2, economy.room.tips),

  // `places` run from the head backward, and the line goes on straight behind the last. `facing` is the head's yaw.
  queue(name, places, facing=0, limit=null)::
    local yaw(i) = if i == 0 then facing else
      local step = [places[i - 1][axis] - places[i][axis] for axis in [0, 1]];
      if step[0] != 0 then 90 * std.sign(step[0]) else 90 - 90 * std.sign(step[1]);
    local points =
      std.mapWithIndex(function(i, place) o.point('Place %d' % (i + 1), $.position(place), yaw(i)), places);
    o.entity(name + ' Queue', {}, [], points) + $.tagged('Queue/' + name)
    + $.with('QueueZone', { queuePoints: [point.name for point in points] })
    + (if limit == null then {} else $.with('QueueZoneLimit', { maxCharactersCount: limit })),

  nameOf(key):: std.split(key, '/')[1],

  payZone(key, place, size=[2.2, 2.2], showWhenLocked=false)::
    o.entity(
      $.nameOf(key) + ' Pay Zone',
      $.at(place),
      [
        o.authored('PayZone', {
          knTag: tag(key),
          dropCooldown: 0.31,
          showWhenLocked: showWhenLocked,
          lockedByPayZones: std.map(tag, economy.purchases[key].after),
          lockedByTask: tasks.indexOf(key),
        }),
        o.authored('PayZoneGraphic', widgets.payZoneGraphic),
        o.authored('Init'),
      ],
      [widgets.payZoneLabel(tag(key), goods[key].icon, size)]
    ) + $.zone(size, $.player, standStill=0.15) + $.focusable,

  // A building's origin is where the player stands to use it, which is where its pay zone lies and where the arrows
  // lead. It is authored active so that it gets its entity; Init hides it until it has been bought.
  building(key, place, center=[0, 0])::
    o.entity($.nameOf(key), $.at(place), [
      o.authored('Building', { knTag: tag(key) }),
      o.authored('Init'),
      o.authored('BuildingUnlockVFX', { vfx: 'Confetti' }),
    ], [effects.unlockConfetti($.position(center, 1))]) + $.focusable + {
      local linked = self.linked,
      linked:: { objectsToEnable: [], objectsToDisable: [] },
      components+: [o.authored('ObjectsEnabling', linked)],
    },
  // For a building: an object elsewhere that comes, or goes, when it is bought.
  adding(path):: { linked+: { objectsToEnable+: [path] } },
  removing(path):: { linked+: { objectsToDisable+: [path] } },

  // The pay zone, the building, and what grows on its plot until then. `center` is the plot's, from `place`.
  //
  // What keeps the player out stands apart from the building, full size from the moment it is bought: growing with
  // the building from the pay zone outward, it would shove whoever stands on the far side of the zone through it.
  forSale(key, place, center, parts, paySize=[2.2, 2.2])::
    local clearOfThePrice = if center[1] < 0 then [0.8, -1.5] else [0, 0];
    local plot = $.offset($.offset(place, center), clearOfThePrice), name = $.nameOf(key) + ' Plot';
    local solids = $.nameOf(key) + ' Solids';
    local whole = $.building(key, place, center) + parts, blockers = blockersIn(whole, [0, 0, 0]);
    local building = withoutBlockers(whole) + (if blockers == [] then {} else $.adding('/' + solids));
    [$.payZone(key, place, paySize)] + (
      if center == [0, 0] || plot[1] > 9 then [building]
      else [building + $.removing('/' + name), scenery.wildPatch(plot[0], plot[1]) { name: name }]
    ) + (if blockers == [] then [] else [o.object(solids, $.at(place) { active: false }, [], blockers)]),
}
