// Gentle lapping.
local play = import 'instruments.libsonnet';

play.surf(11, [[1, 0.45], [4.4, 0.6], [8.3, 0.4]])
