// The rides. A course is a list of [x, z] that a smooth line passes near, each in the same time, so the farther apart
// they are the faster it goes. It starts and ends at rest, exactly on its first and last.
local a = import 'animation.libsonnet';
local o = import 'objects.libsonnet';

local zero = [0, 0, 0];
local keyCount = 48;
local smoothStep(from, to, value) = local t = std.clamp((value - from) / (to - from), 0, 1); t * t * (3 - 2 * t);
local wrapped(angle) = angle - 360 * std.floor(angle / 360 + 0.5);
local bearing(from, to) =
  local x = to[0] - from[0], z = to[1] - from[1];
  if z == 0 then 90 * std.sign(x) else std.atan(x / z) * 57.29578 + (if z < 0 then 180 else 0);

// A cubic B-spline.
local placeOn(course, progress) =
  local last = std.length(course) - 1, along = progress * (last + 2) - 1;
  local i = std.floor(along), t = along - i, u = 1 - t;
  local weights = [u * u * u, 4 - 3 * t * t * (1 + u), 4 - 3 * u * u * (1 + t), t * t * t];
  local control(k) = course[std.clamp(i + k - 1, 0, last)];
  [std.foldl(function(sum, k) sum + weights[k] * control(k)[axis], [0, 1, 2, 3], 0) / 6 for axis in [0, 1]];

// Tracks that take the object at `path` round a course, leaning into its turns, and its wake at `trail` after it. Over
// the last `skid` seconds it slews round to the yaw `finalYaw`. `lift(time)` is its [height, pitch].
local follow(path, trail, course, length, finalYaw, skid, lean, lift) =
  local steps = std.range(0, keyCount), time(i) = length * i / keyCount;
  local before(i) = std.max(i - 1, 0), after(i) = std.min(i + 1, keyCount);
  local places = [placeOn(course, i / keyCount) for i in steps];
  local turnFrom(heading, i) = heading + wrapped(bearing(places[before(i)], places[after(i)]) - heading);
  local headings = std.foldl(function(known, i) known + [turnFrom(known[i - 1], i)], steps[1:], [0]);
  local yaws = [headings[i] + (finalYaw - headings[i]) * smoothStep(length - skid, length, time(i)) for i in steps];
  local underWay(i) = smoothStep(0, 0.8, time(i)) * smoothStep(0, 0.8, length - time(i));
  local roll(i) = std.clamp(0.7 * (yaws[before(i)] - yaws[after(i)]), -lean, lean) * underWay(i);
  [
    a.position(path, [[time(i), [places[i][0], lift(time(i))[0] * underWay(i), places[i][1]]] for i in steps]),
    a.rotation(path, [[time(i), [lift(time(i))[1] * underWay(i), yaws[i], roll(i)]] for i in steps]),
    a.position(trail, [[time(i), [places[i][0], 0, places[i][1]]] for i in steps]),
    a.rotation(trail, [[time(i), [0, yaws[i], 0]] for i in steps]),
  ];

local planing(pitch) = function(time) [0.08 + 0.03 * std.sin(9 * time), pitch + 2 * std.cos(9 * time)];
local hopping(start, seconds, height, lift) = function(time)
  local t = (time - start) / seconds;
  if t <= 0 || t >= 1 then lift(time) else [0.08 + 4 * height * t * (1 - t), -28 + 44 * t];

local bobbing(path, z, length) = [
  a.position(path, a.swing(length, [0, 0, z], [0, 0.035, 0])),
  a.rotation(path, a.swing(length, zero, [1.5, 0, 2.5], 0.25)),
];
local trigger(name) = { name: name, type: 'Trigger' };
local ride(idle, length, tracks) = {
  parameters: [trigger('StartRiding_t')],
  layers: [{
    states: [
      { name: 'Idle', clip: idle },
      { name: 'Riding', clip: a.clip(length, tracks, [{ time: length, name: 'SendEvent' }]) },
    ],
    transitions: [
      { from: 'Idle', to: 'Riding', when: ['StartRiding_t'], fade: 0.2 },
      { from: 'Riding', to: 'Idle', atEnd: true, fade: 0.3 },
    ],
  }],
};

// A state also leads to itself, so that a trigger which changes nothing is used up.
local soiling = {
  parameters+: [trigger('SetDirty_t'), trigger('SetClean_t')],
  layers+: [{
    states: [{ name: 'Clean' }, { name: 'Dirty', clip: a.loop(1, [a.active('Craft/Dirt', a.still(true))]) }],
    transitions: [
      { from: from, to: to, when: ['Set' + to + '_t'] }
      for from in ['Clean', 'Dirty']
      for to in ['Clean', 'Dirty']
    ],
  }],
};

// It comes home bow first, and spins round as it slides into its berth.
local jetSki(course, finalYaw) =
  local roundTrip = [[0, 1.9], [0, 4.2]] + course + [[0, 5.4], [0, 3.2], [0, 1.9]];
  local tracks = follow('Craft', 'Trail', roundTrip, 8, finalYaw, 1.6, 26, hopping(2, 0.9, 1.1, planing(-8)));
  ride(a.loop(2.6, bobbing('Craft', 1.9, 2.6)), 8, tracks) + soiling;
local outerCourse = [[0.5, 7.6], [0.2, 11.4], [0.6, 15.2], [2.4, 17], [4.2, 15], [3.7, 11.8], [1.6, 10], [1.6, 7.6]];
local middleCourse =
  [[-0.6, 7.6], [-1, 11.4], [-1.4, 15.2], [0, 17.4], [1.7, 15.4], [0.9, 12.4], [-0.7, 10.2], [0.7, 7.8]];

// Each is [the boat, the skier]. They come home between their own berth and the next.
local towCourse = [
  [[0, 6], [0, 1.6]],
  [[0, 8.2], [0, 3.8]],
  [[-0.3, 11.6], [0.9, 7.4]],
  [[-0.8, 15.2], [-2.4, 11.1]],
  [[-1.1, 18.8], [0.9, 14.9]],
  [[0.2, 21.8], [-1.8, 17.9]],
  [[2.6, 21.2], [-1.2, 20.6]],
  [[2.9, 17.6], [1.8, 21.6]],
  [[2.3, 13.8], [4, 17.8]],
  [[2, 10.2], [0.4, 14.2]],
  [[2.1, 6.8], [2.6, 11]],
  [[2.1, 4.2], [1.7, 8.2]],
  [[0.7, 3.2], [2.8, 5.6]],
  [[0, 4.4], [2.5, 2.8]],
  [[0, 5.4], [1.1, 1.8]],
  [[0, 6], [0, 1.6]],
];
// `spread` moves the far part of the course along x.
local skiBoat(spread) =
  local course(who) = [[pair[who][0] + spread * smoothStep(9, 17, pair[who][1]), pair[who][1]] for pair in towCourse];
  local gripped = [0, 0.92, 0.36];
  ride(a.loop(3.2, bobbing('Boat', 6, 3.2)), 9, std.flattenArrays([
    follow('Boat', 'Boat Trail', course(0), 9, 360, 0.8, 14, planing(-7)),
    follow('Skier', 'Skier Trail', course(1), 9, 360, 1.2, 22, function(time) [0.04, 0]),
    [a.position('Skier/Handle', a.still(gripped))],
  ]));

o.files({
  jet_ski_1: jetSki([[-place[0], place[1]] for place in outerCourse], -360),
  jet_ski_2: jetSki(middleCourse, 360),
  jet_ski_3: jetSki(outerCourse, 360),
  ski_boat_1: skiBoat(-1.5),
  ski_boat_2: skiBoat(-0.4),
  ski_boat_3: skiBoat(0.8),
})
