// A long swell with a small wave in its wake.
local play = import 'instruments.libsonnet';

play.surf(17, [[2.5, 1], [7, 0.5], [12.4, 0.8]])
