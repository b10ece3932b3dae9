local a = import 'animation.libsonnet';
local o = import 'objects.libsonnet';

// A wave runs up the sand quickly, and draws back slowly.
local swash(path, reach) = a.position(path, [
  [0, [0, 0, 0.5]],
  [0.3, [0, 0, 0.42]],
  [2.1, [0.2, 0, -reach]],
  [2.7, [0.25, 0, -reach]],
  [5.6, [0, 0, 0.48]],
  [6, [0, 0, 0.5]],
]);

o.files({
  palm: a.looping(5, [a.rotation('Crown', a.swing(5, [0, 0, 0], [3, 5, 4]))]),
  floating: a.looping(3, [
    a.position('Body', a.swing(3, [0, 0, 0], [0, 0.06, 0])),
    a.rotation('Body', a.swing(3, [0, 0, 0], [5, 0, 7], 0.25)),
  ]),
  swash: a.looping(6, [swash('Water', 0.75)]),
})
