// The player, the buyers and the staff.
local effects = import 'effects.libsonnet';
local ids = import 'ids.libsonnet';
local o = import 'objects.libsonnet';
local c = import 'palette.libsonnet';
local people = import 'people.libsonnet';
local props = import 'props.libsonnet';
local economy = import 'resort/economy.libsonnet';
local parts = import 'resort/parts.libsonnet';
local widgets = import 'widgets.libsonnet';
local with = parts.with;

local body = { center: [0, 0.9, 0], radius: parts.bodyRadius, height: 1.8 };

local carrier(fullWalk, capacity=0, hands={}) =
  parts.stack([people.hands], capacity, hands) + with('StackAnimateHand') + with('Velocity')
  + with('AnimatorRef', { instance: 'Graphic' })
  + with('AnimatorSettings', { maxMovementSpeed: fullWalk, smoothness: 12 });

// Whoever comes from a pool has its agent switched on once it has been placed.
local bot(pooled, speed) =
  { components+: [o.component('NavMeshAgent', { enabled: !pooled })] }
  + with('NavMeshAgentRef', { agent: '.' }) + with('GraphicTransformRef', { instance: 'Graphic' })
  + with('Movable', { initialAngularSpeed: 540, initialMovementSpeed: speed, stopAngle: 15 });

local worker(name, fields, look, pooled) =
  local speed = economy.staff.speed[0].value;
  o.entity(name, fields { layer: 'Staff' }, [o.component('CapsuleCollider', body)], [people.person(look)])
  + parts.tagged('Workers/' + name) + with('Worker') + with(name) + carrier(speed) + bot(pooled, speed);

{
  player(place)::
    o.entity(
      'Player',
      parts.at(place) { layer: 'Player', rotation: [0, 180, 0] },
      [o.component('CharacterController', body), o.component('AudioListener')],
      [
        people.person('player', seenThrough=c.alpha(c.white, 0.7)),
        widgets.moneyPopUp,
        effects.upgradeSparkle,
        effects.sandKick,
        effects.footprints,
      ]
    )
    + parts.tagged('Player/Player') + with('Player') + with('Controllable')
    + with('Movable', { initialAngularSpeed: 0.06 })
    + with('CharacterControllerRef', { instance: '.' }) + carrier(economy.player.speed[0].value)
    + with('StackAnimation', { followSpeed: 12, amplitude: -0.008 })
    + with('SpawnMaxIndicator', { ignoreNotificationArrow: true })
    + with('CameraTarget', { priority: 10, currentPriority: 10 })
    + with('MoneyIndication', widgets.moneyIndication) + with('UpgradePlayerVFX', { vfx: 'Upgrade' })
    + with('BeachWalkVFX', { sandFX: 'Sand', footprintsFX: 'Footprints' }),

  // What it carries is a little smaller, so that a board fits into a changing room.
  buyer::
    o.entity('Buyer', {}, [], [
      people.buyer,
      props.surfboardRidden() { name: 'Surfboard', active: false },
      widgets.wishBubble([0.85, 1.6, -0.4]),  // beside it, clear of whoever serves it
      effects.happyHearts,
    ])
    + parts.tagged('Characters/Buyer') + with('Buyer') + carrier(economy.buyers.speed, 1, { scale: [0.82, 0.82, 0.82] })
    + bot(true, economy.buyers.speed) + with('GraphicChanger', { buyerGraphics: people.buyerGraphics })
    + with('SurfboardGraphicRef', { instance: 'Surfboard' }) + with('Emoji', { happy: 'Hearts' })
    + with('Wish', widgets.wish) + with('Bubble', { rotationObject: 'Wish' }),

  assistant:: worker('Assistant', {}, 'assistant', true),

  // A worker who stands in the scene and is switched on when hired, with its pay zone and its worker point.
  forHire(key, payPlace, person, counter=null):: [
    parts.payZone(key, payPlace),
    person,
    o.entity(parts.nameOf(key) + ' Point', {}, [
      o.authored('WorkerPoint', { knTag: ids.tag(key), justEnable: true, enableObject: '../' + person.name }),
      if counter != null then o.authored('ObjectLink', { linkedObject: '../' + parts.nameOf(counter) }),
      o.authored('Init'),
    ]),
  ],

  // `place` is the counter's; the cashier leaves room for the player beside it.
  cashier(key, counter, place, payPlace)::
    local pose = parts.at(parts.offset(place, [-0.75, -0.2])) { rotation: [0, 180, 0] };
    local person = o.entity(parts.nameOf(key), pose, [], [
      people.person('cashier', startPhase=std.abs(place[0]) / 25),
    ]);
    $.forHire(key, payPlace, person, counter),

  // It passes through each end of its route twice, which gives the zone there time to load or unload it.
  porter(restPlace, press, bar)::
    local route = [parts.offset(stop, [x, 0]) for stop in [press, bar] for x in [1.1, -1.1, 1.1]];
    local points = std.mapWithIndex(function(i, stop) o.point('Stop %d' % (i + 1), parts.position(stop)), route);
    local person = worker('Porter', parts.at(restPlace), 'porter', false) + with('PorterNavigationSettings', {
      stacksForReplenishment: ['/Bar/Barrels'],
      navigationPoints: ['/Porter Route/' + point.name for point in points],
      relaxPoint: '/Porter Route/Rest',
    });
    $.forHire('Workers/Porter', restPlace, person)
    + [o.object('Porter Route', {}, [], points + [o.point('Rest', parts.position(restPlace), 200)])],
}
