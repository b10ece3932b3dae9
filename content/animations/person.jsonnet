// How people move. A limb hangs along -y, so a negative x swings it forward; a positive z swings it to the right.
local a = import 'animation.libsonnet';

local part(name) = 'Rig/*/' + name;
local turn(name, keys) = a.rotation(part(name), keys);
local body(position, rotation) = [a.position('Rig', position), a.rotation('Rig', rotation)];
local pair(limb, right, left=right) = [
  turn('Right ' + limb, right),
  turn('Left ' + limb, [[key[0], [key[1][0], -key[1][1], -key[1][2]]] for key in left]),
];
local alternating(limb, length, middle, reach) =
  pair(limb, a.swing(length, middle, reach), a.swing(length, middle, reach, 0.5));
local zero = [0, 0, 0];

local idle = a.loop(3.2, std.flattenArrays([
  body(a.swing(3.2, [0, 0.008, 0], [0, 0.008, 0], times=2), a.swing(3.2, zero, [0, 2, 1.2])),
  [turn('Head', a.swing(3.2, [-12, 0, 0], [0, 11, 2.5], 0.15))],
  pair('Arm', a.swing(3.2, [0, 0, 15], [2, 0, 3], times=2)),
  pair('Leg', a.still([0, 8, 2])),
]));

local walk = a.loop(0.52, std.flattenArrays([
  body(a.swing(0.52, [0, 0.035, 0], [0, 0.045, 0], 0.25, 2), a.swing(0.52, [7, 0, 0], [0, 6, 2.5])),
  [turn('Head', a.swing(0.52, [-15, 0, 0], [0, -5, -2]))],
  alternating('Arm', 0.52, [-5, 0, 18], [-52, 0, 0]),
  alternating('Leg', 0.52, zero, [46, 0, 0]),
]));

local carry = a.loop(1, pair('Arm', a.still([-84, 4, 0])));

local paddle = a.loop(1.1, std.flattenArrays([
  body(a.still([0, 0.26, -0.85]), a.swing(1.1, [84, 0, 0], [0, 3, 0])),
  [turn('Head', a.still([-58, 0, 0]))],
  pair('Arm', [[0, [-180, 0, 32]], [1.1, [180, 0, 32]]], [[0, [0, 0, 32]], [1.1, [360, 0, 32]]]),
  pair('Leg', a.swing(1.1, [20, 0, 6], [14, 0, 0], 0, 2), a.swing(1.1, [20, 0, 6], [14, 0, 0], 0.5, 2)),
]));

local surf = a.loop(1.8, std.flattenArrays([
  body(a.swing(1.8, [0, -0.03, 0], [0, 0.02, 0], times=2), a.swing(1.8, [8, 62, 0], [6, 6, 0])),
  [turn('Head', a.still([-16, -48, 0]))],
  alternating('Arm', 1.8, [-10, 0, 78], [0, 0, 14]),
  pair('Leg', a.still([-8, 15, 24])),
]));

local jetSki = a.loop(0.7, std.flattenArrays([
  body(a.swing(0.7, [0, 0.02, -0.3], [0, 0.02, 0]), a.swing(0.7, [12, 0, 0], [2, 0, 0], 0.2)),
  [turn('Head', a.still([-22, 0, 0]))],
  pair('Arm', a.still([-92, 8, 0])),
  pair('Leg', a.still([-42, 12, 26])),
]));

local waterSki = a.loop(1.6, std.flattenArrays([
  body(a.still([0, 0.05, -0.04]), a.swing(1.6, [-22, 0, 0], [0, 0, 4])),
  [turn('Head', a.still([6, 0, 0])), a.active('Skis', a.still(true))],
  pair('Arm', a.still([-66, -10, 0])),
  pair('Leg', a.still([-6, 0, 6])),
]));

// The first of these whose parameter is set is the one that shows.
local rides = [['Surfing_b', surf], ['Rowing_b', paddle], ['JetSkiing_b', jetSki], ['WaterSkiing_b', waterSki]];
local riding = [ride[0] for ride in rides];
local stateOf(parameter) = std.strReplace(parameter, '_b', '');

{
  'person.json': {
    parameters: [{ name: 'Speed' }] + [{ name: name, type: 'Bool' } for name in ['InHand_b'] + riding],
    layers: [
      {
        states: [{ name: 'OnFoot', clip: idle, blendClip: walk, blendParameter: 'Speed' }]
                + [{ name: stateOf(ride[0]), clip: ride[1] } for ride in rides],
        transitions: [{ to: 'OnFoot', unless: riding, fade: 0.2 }] + [
          { to: stateOf(riding[i]), when: [riding[i]], unless: riding[0:i], fade: 0.25 }
          for i in std.range(0, std.length(rides) - 1)
        ],
      },
      {
        states: [{ name: 'HandsFree' }, { name: 'Carrying', clip: carry }],
        transitions: [
          { to: 'Carrying', when: ['InHand_b'], unless: riding, fade: 0.15 },
          { to: 'HandsFree', unless: ['InHand_b'], fade: 0.2 },
        ] + [{ to: 'HandsFree', when: [name], fade: 0.2 } for name in riding],
      },
    ],
  },
}
