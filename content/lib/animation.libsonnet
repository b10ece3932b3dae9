// Clips and controllers, as platform/animation reads them. Keys are [seconds, value], joined by a smooth curve.
{
  local track(property, path, keys) = { path: path, property: property, keys: [[key[0]] + key[1] for key in keys] },

  position(path, keys):: track('Position', path, keys),
  rotation(path, keys):: track('Rotation', path, keys),
  scale(path, keys):: track('Scale', path, keys),
  active(path, keys):: track('Active', path, [[key[0], [if key[1] then 1 else 0, 0, 0]] for key in keys]),

  // Keys that hold one value.
  still(value):: [[0, value]],
  // Keys that swing about `middle` like a sine, a whole number of times in `length` seconds. `phase` is in turns.
  swing(length, middle, reach, phase=0, times=1):: [
    local wave = std.sin(6.283185307 * (i / 8 + phase));
    [length * i / (8 * times), [middle[axis] + reach[axis] * wave for axis in [0, 1, 2]]]
    for i in std.range(0, 8 * times)
  ],

  clip(length, tracks, events=[]):: { length: length, tracks: tracks, events: events },
  loop(length, tracks):: $.clip(length, tracks) { loop: true },
  // A controller's layer with only one state.
  layer(name, clip):: { states: [{ name: name, clip: clip }] },
  // A controller that does nothing but play one loop.
  looping(length, tracks):: { layers: [$.layer('Loop', $.loop(length, tracks))] },
}
