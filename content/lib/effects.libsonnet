// Particle effects. Each is an object with a ParticleSystem, which plays those below it too.
local o = import 'objects.libsonnet';
local c = import 'palette.libsonnet';

local effect(name, position, model, fields, children=[]) =
  local system = o.component('ParticleSystem', { model: 'models/effects/' + model } + fields);
  o.object(name, { position: position }, [system], children);
local burst(count) = { duration: 0.1, bursts: [{ count: count }], maxParticles: 2 * count };
local stream(rate) = { loop: true, rate: rate, maxParticles: 40 };
local trail(perUnit) = { loop: true, rateOverDistance: perUnit, maxParticles: 50 };

local popping = { sizeOverLife: [[0, 0.2], [0.15, 1], [0.65, 0.9], [1, 0]] };
local spreading(opacity) =
  { facing: 'Ground', sizeOverLife: [[0, 0.35], [0.35, 0.78], [1, 1]], alphaOverLife: [[0, opacity], [1, 0]] };
local ring(size, color) = effect('Ring', [0, 0.06, 0], 'ring', burst(1) + spreading(0.95) {
  size: [size, size],
  lifetime: [0.55, 0.55],
  colors: [color],
});
local twinkling = popping { spin: [-140, 140], lifetime: [0.6, 1.1] };

{
  // These play once.
  unlockConfetti(position):: effect('Confetti', position, 'confetti', burst(60) + popping {
    facing: 'Tumbling',
    area: [0.6, 0.1, 0.6],
    spread: [5, 42],
    speed: [9, 17],
    gravity: 12,
    drag: 2.2,
    spin: [300, 700],
    lifetime: [1.2, 1.8],
    size: [0.24, 0.38],
    colors: [c.red, c.yellow, c.blue, c.green, c.pink, c.purple, c.white],
  }, [
    ring(6.5, c.white),
    effect('Dust', [0, 0.3, 0], 'puff', burst(14) + popping {
      spread: [82, 90],
      speed: [6, 8],
      drag: 4,
      lifetime: [0.45, 0.7],
      size: [0.7, 1.1],
    }),
  ]),

  upgradeSparkle:: effect('Upgrade', [0, 0, 0], 'star', twinkling {
    duration: 0.7,
    rate: 26,
    followsEmitter: true,
    bursts: [{ count: 10 }],
    area: [1, 0.2, 1],
    spread: [14, 36],
    speed: [4, 7],
    drag: 1.2,
    size: [0.35, 0.65],
    colors: ['#ffc21a', c.orange, c.white, c.coral],
  }, [ring(4, c.orange)]),

  cleanSparkle(position):: effect('Clean', position, 'sparkle', burst(16) + twinkling {
    area: [1.2, 1, 1.2],
    spread: [0, 80],
    speed: [1.5, 3.5],
    drag: 2,
    size: [0.5, 0.9],
    colors: [c.white, c.sky, c.mint],
  }),

  // These go on until they are stopped.
  sandKick:: effect('Sand', [0, 0.12, -0.2], 'dot', trail(3.5) + popping {
    area: [0.2, 0.04, 0.1],
    spread: [0, 60],
    speed: [0.6, 1.5],
    gravity: 2,
    lifetime: [0.3, 0.5],
    size: [0.16, 0.34],
    colors: ['#fff6dc', c.white, '#efcb8a'],
  }),

  footprints:: effect('Footprints', [0, 0.025, 0], 'footprint', trail(1.7) {
    facing: 'Ground',
    stride: 0.14,
    lifetime: [2.4, 2.4],
    size: [0.34, 0.34],
    colors: ['#b9844a'],
    alphaOverLife: [[0, 0.36], [0.5, 0.3], [1, 0]],
  }),

  changingPuff(position):: effect('Puff', position, 'puff', stream(9) + popping {
    area: [0.7, 0.2, 0.7],
    spread: [10, 70],
    speed: [1.2, 2.2],
    drag: 1,
    lifetime: [0.6, 0.9],
    size: [0.5, 0.85],
  }, [
    effect('Stars', [0, 0, 0], 'star', stream(4) + twinkling {
      spread: [10, 50],
      speed: [3, 4.5],
      gravity: 6,
      size: [0.28, 0.4],
      colors: [c.yellow, c.pink, c.sky],
    }),
  ]),

  // It fades out by itself within a second and a half.
  happyHearts:: effect('Hearts', [0, 2, 0], 'heart', popping {
    duration: 0.55,
    bursts: [{ count: 1 }],
    rate: 7,
    maxParticles: 8,
    followsEmitter: true,
    area: [0.35, 0.1, 0.1],
    spread: [15, 50],
    speed: [2, 3],
    drag: 1.2,
    spin: [-25, 25],
    lifetime: [0.8, 0.9],
    size: [0.45, 0.7],
  }),

  // It needs no playing: it shows whenever its object moves. Put it at the stern, on the waterline.
  wake(position, width):: effect('Wake', position, 'patch', trail(5) + spreading(0.5) {
    playOnEnable: true,
    stride: 0.16 * width,
    area: [0.1, 0, 0.1],
    lifetime: [1, 1.3],
    size: [1.2 * width, 1.7 * width],
  }, [
    effect('Spray', [0, 0.1, 0], 'dot', trail(4) + popping {
      playOnEnable: true,
      stride: 0.3 * width,
      spread: [15, 55],
      speed: [2, 3.8],
      gravity: 11,
      lifetime: [0.35, 0.55],
      size: [0.12, 0.28],
      colors: [c.white, '#d8f7ff'],
    }),
  ]),
}
