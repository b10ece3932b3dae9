// Steady breakers. The three loops differ in length, so that together they seldom repeat.
local play = import 'instruments.libsonnet';

play.surf(13, [[0, 1], [6.2, 0.8]])
