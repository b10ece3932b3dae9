// The three counters, and what supplies them. Each function gives a list of objects for the top of the scene.
local ids = import 'ids.libsonnet';
local o = import 'objects.libsonnet';
local props = import 'props.libsonnet';
local economy = import 'resort/economy.libsonnet';
local parts = import 'resort/parts.libsonnet';
local widgets = import 'widgets.libsonnet';
local at = parts.at, holding = parts.holding, tag = ids.tag, with = parts.with;

local desk = [0, -1.3];  // from the server
local head = [0, -2.5];

// `serving` is the counter's own component, without the fields that all three have.
local counter(key, place, graphic, queue, queueLimit, takings, kind, serving, more={}) =
  parts.forSale(
    key,
    place,
    desk,
    with(kind, serving { givingObject: 'Server', gettingObject: '/%s Queue' % queue, cashStack: 'Takings' })
    + parts.timed(widgets.timerRing([0.3, 2.9, 0]))
    + holding([
      graphic(at(desk)),
      parts.solid([3.2, 1], desk),
      o.entity('Server') + parts.outlinedZone([2.8, 1.4], parts.player, null)
      + with('GivingZone', { delay: economy.seconds.serving }),
      takings,
    ])
    + more
  ) + [parts.queue(queue, [parts.offset(place, head)], limit=queueLimit)];

// Its origin is where one stands to stock it, since that is where couriers walk to. Its solid stands apart with the
// counter's, as '<Counter> Solids/<name> Solid', so that a pile that comes with another building can bring it along.
local productPile(name, x, item, icon, stackTag) =
  local pallet = [0, 1.6];
  local solid = parts.solid([2, 1.4], pallet) { name: name + ' Solid' };
  o.entity(name, at([x, -2.9]), [], [props.pallet([2, 1.4], at(pallet)), solid])
  + parts.tagged('Stack/' + stackTag) + parts.focusable
  + parts.stack([[0, 0.2, pallet[1] + z] for z in [0.32, -0.32]], economy.room.counterStock)
  + parts.outlinedZone([2, 1.6], parts.playerAndAssistants, 'icons/' + icon) + parts.takesIn([item]);

local barrels(place) = [[place[0], 0.5, place[1] + z] for z in [0.42, -0.42]];
local barrelPallet(place) =
  [props.pallet([1.1, 1.9], at(place)), parts.solid([1.1, 1.9], place) { name: 'Pallet Solid' }];

{
  main(place, more={}):: counter(
    'Buildings/Main Issue Zone',
    place,
    props.mainCounter,
    'Main',
    10,
    parts.takings([2.9, 0.6], 'Main Issue Zone Cash'),
    'IssueZone',
    { canTakeFromStack: true, productStacks: ['Surfboards', 'Water Skis'] },
    holding([
      productPile('Surfboards', -4.6, 'Items/Surfboard', 'surfboard', 'Surfboards Issue Zone'),
      productPile('Water Skis', 4.6, 'Items/Water Skis', 'water_skis', 'Water Ski Issue Zone'),
    ]) + more
  ),

  rental(place, more={}):: counter(
    'Buildings/Jet Ski Rent Zone',
    place,
    props.rentCounter,
    'Jet Ski',
    null,
    parts.takings([2.75, 0], 'Jet Ski Rent Zone Cash'),
    'IssueZone',
    { rentCost: economy.bundlesPaid.jetSki },
    with('WishAdder', { wishItemTag: tag('Buildings/Jet Ski') }) + more
  ),

  // Barrels are put down from the server's place. The porter asks their pile whether the bar has been bought.
  bar(place)::
    local key = 'Buildings/Bar', pallet = [2.3, -0.9];
    counter(
      key,
      place,
      props.bar,
      'Bar',
      6,
      parts.takings([-2.8, 0], 'Bar Issue Zone Cash'),
      'PartialIssueZone',
      { productStack: 'Barrels', spawnItemTransform: 'Tap', outputItemTag: tag('Items/Bar Food') },
      holding([
        o.point('Tap', [0.9, 1.2, desk[1]]),
        o.entity('Barrels', {}, [o.authored('Building', { knTag: tag(key) })], barrelPallet(pallet))
        + parts.tagged('Stack/Bar Issue Zone') + parts.stack(barrels(pallet), economy.room.barrels)
        + parts.zone([2.8, 1.4], parts.playerAndPorter) + parts.takesIn(['Items/Bar Barrel']),
      ])
    ),

  // The building is the storage pile, and stands in its generator's zone. It has no zone of its own, which would take
  // back what it has just handed out. `side` is -1 when the rack is to the left of whoever takes from it.
  rack(key, place, side, graphic, item, icon, more={})::
    local center = [2.2 * side, 0.2], stock = parts.offset(center, [0, -0.4]);
    parts.forSale(
      key,
      place,
      center,
      { layer: 'Racks', components+: [o.component('BoxCollider', parts.box([0.5, 0.5], stock))] }
      + parts.stack([parts.position(stock, 0.3)], economy.room.rackStock) + parts.takesIn([item])
      + with('Storage', { pickupZone: 'Pickup', dropZone: '.' })
      + holding([
        graphic(at(center)),
        parts.solid([2.2, 2.4], center),
        o.entity('Pickup') + parts.outlinedZone([1.8, 1.8], parts.playerAndAssistants, 'icons/' + icon)
        + parts.handsOut('..'),
        o.entity('Generator', at(parts.offset(center, [0, 0.8]), 1)) + parts.trigger([2, 3], layer='Racks')
        + parts.simpleZone + with('Generator', { dropCooldown: 0.3 }),
      ])
      + more
    ),

  press(place)::
    local center = [0.4, 1.8], pallet = [-1.1, 1.9];
    parts.forSale(
      'Buildings/Bar Food Generator',
      place,
      center,
      parts.stack(barrels(pallet), economy.room.barrels)
      + parts.outlinedZone([2.8, 1.6], parts.playerAndPorter, 'icons/barrel') + parts.handsOut()
      + with('LongGenerator', {
        productTag: tag('Items/Bar Barrel'),
        spawnPoint: 'Spout',
        generateTime: economy.seconds.pressingBarrel,
      })
      + parts.timed(widgets.timerRing(parts.position(center, 3.2)))
      + holding([
        props.press(at(center)),
        parts.solid([1.8, 1.6], center),
        o.point('Spout', [center[0], 0.6, center[1] - 0.45]),
      ] + barrelPallet(pallet))
    ),
}
