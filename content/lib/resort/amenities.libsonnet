// The rest of the resort. Each function gives a list of objects for the top of the scene.
local ids = import 'ids.libsonnet';
local o = import 'objects.libsonnet';
local props = import 'props.libsonnet';
local economy = import 'resort/economy.libsonnet';
local parts = import 'resort/parts.libsonnet';
local widgets = import 'widgets.libsonnet';
local at = parts.at, holding = parts.holding, tag = ids.tag, with = parts.with;

local hut(key, place, graphic, icon, event, more) =
  local center = [0, 2.1];
  parts.forSale(
    key,
    place,
    center,
    parts.outlinedZone([1.8, 1.6], parts.player, 'icons/' + icon, standStill=0.5) + parts.timed(widgets.timerRing())
    + with('SendEventZone', { knEvent: ids.event(event) })
    + holding([graphic(at(center)), parts.solid([2.7, 2], parts.offset(center, [0, 0.17]))]) + more
  );

{
  // The start cash. More washes up by the chest for ever after, so an empty wallet is never the end. The pile has room
  // for one bundle beyond the start cash, which is the one that is growing while that flies in.
  treasure(place)::
    local chest = [0, 1.3];
    [
      parts.cashPile('Treasure', place, 'Start Cash Stack', 2, 3, economy.startBundles + 1)
      + parts.focusable + with('GenerateID')
      + with('InitStackOnce', { itemTag: tag('Items/Cash'), count: economy.startBundles })
      + with('LongGenerator', {
        productTag: tag('Items/Cash'),
        spawnPoint: 'Inside',
        generateTime: economy.secondsPerWashedUpBundle,
      })
      + parts.timed(widgets.timerRing([-1, 1, chest[1]]) { scale: [0.55, 0.55, 0.55] })
      + holding([
        props.chest(at(chest)),
        parts.solid([1.2, 0.8], chest),
        o.point('Inside', parts.position(chest, 0.45)),
      ]),
    ],

  // It takes anything, and so frees hands that are full of the wrong thing.
  bin(name, place, stackTag)::
    local can = [0, 1.3];
    [
      // The can is round: a square within its rim keeps its corners from standing out beyond it.
      o.entity(name, at(place), [o.authored('GarbageContainer')], [props.bin(at(can)), parts.solid([0.76, 0.76], can)])
      + parts.tagged('Stack/' + stackTag) + parts.focusable + parts.stack([parts.position(can, 0.6)], capacity=-1)
      + parts.outlinedZone([1.6, 1.5], parts.playerAndAssistants, 'icons/bin', standStill=0.2)
      + parts.takesIn([], destroy=true),
    ],

  // While the player stands at this hut, the camera moves so that both show above the pop-up.
  gymHut(place):: hut(
    'Buildings/Upgrade Player',
    place,
    props.playerHut,
    'upgrade_player',
    'UI/Show Upgrade Player Pop Up',
    with('UpgradePlayerZone') + with('InteractiveCameraTarget', { priority: 20, interactiveCameraTargetObejct: 'View' })
    + holding([o.entity('View', at([0, -3])) + parts.focusable])
  ),

  staffHut(place)::
    hut('Buildings/Upgrade Workers', place, props.staffHut, 'upgrade_staff', 'UI/Show Upgrade Workers Pop Up', {}),

  restArea(place):: [
    o.entity('Rest Area', at(place), [], [props.restArea()])
    + with('WorkerRelaxZone') + with('BoundsRef', { bounds: { size: [2.2, 0, 2.2] } }),
  ],

  // `limits` is the economy's list for this gate.
  entrance(name, place, activities, limits, oneAtATimeBefore=0):: [
    o.entity(name + ' Gate', at(place), [], [props.gate()]) + parts.tagged('Spawn Point/' + name) + with('SpawnPoint', {
      prototype: ids.prototype('Characters/Buyer'),
      availableActivities: [tag('Activities/' + activity) for activity in activities],
      spawnOnlyOneBuyerBeforeTask: oneAtATimeBefore,
      maxSpawnedCharactersData: [{ payZoneTag: tag(limit[0]), count: limit[1] } for limit in limits],
    }),
  ],

  exit(place):: [o.entity('Exit Gate', at(place), [o.authored('ExitPoint')], [props.gate()])],

  // The yacht lies at the pier from the start, behind a padlock, so that the player sees what it is all for.
  yacht(place)::
    local key = 'Buildings/Boat', pier = [0, 1.6], mooring = [2.8, 7.5];
    [
      o.object('Pier', at(place), [], [props.pier(at(pier)), props.yacht(at(mooring)) { name: 'Moored Yacht' }]),
      parts.payZone(key, place, [2.6, 2.6], showWhenLocked=true)
      + with('PayZoneLockBubble', { bubble: 'Bubble' })
      + holding([widgets.textBubble([0, 2.3, 0], 'Finish the resort')]),
      parts.building(key, place, mooring) + with('Boat')
      + parts.adding('/Sailing Yacht') + parts.removing('/Pier/Moored Yacht'),
      props.yacht(at(parts.offset(place, mooring)), sailing=true) { name: 'Sailing Yacht', active: false },
    ],
}
