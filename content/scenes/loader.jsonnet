// A first cut of the beach.
local o = import 'objects.libsonnet';
local people = import 'people.libsonnet';
local scenery = import 'scenery.libsonnet';

local standing(person, x, z, yaw) = person { position: [x, 0, z], rotation: [0, yaw, 0] };

o.files({
  loader: o.scene('Loader', [
    o.object('Camera', { position: [0, 24.3, -18.4], rotation: [50, 0, 0] }, [o.component('Camera')]),
    scenery.beach(flowing=false),
    scenery.palm(-5.6, 4, 20),
    scenery.palm(5.4, -6, 170, 1.1),
    scenery.parasol(4.2, 5.4),
    scenery.lounger(2.6, 4.6, 'blue', 10),
    scenery.towel(4.6, 2.8, 'pink', -15),
    scenery.sandcastle(-2, 6.2, 10),
    scenery.beachBall(0.6, 5.6),
    scenery.swimRing(-4.4, -3),
    scenery.rock(-4.6, -6),
    scenery.shell(1.2, 7.8, 30),
    scenery.starfish(-4, 8, 10),
    scenery.buoy(-4, 18),
    scenery.floatingRing(3, 13.5),
    standing(people.person('player', 'Player'), 0, 1, 180),
    standing(people.person('cashier', 'Cashier', 0.3), -2.4, 2, 150),
    standing(people.person('assistant', 'Assistant', 0.6), 2.4, 1, 220),
  ] + [standing(people.buyer('Buyer', i), 1.3 * i - 3, -2 - 0.6 * i, 60 * i) for i in std.range(0, 5)]),
})
