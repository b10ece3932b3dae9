local o = import 'objects.libsonnet';

local texture(name, image, repeatX, repeatZ=repeatX) =
  { name: name, image: 'textures/' + image, tiling: [1 / repeatX, 1 / repeatZ] };

o.files({
  unlit: { lit: false },
  glow: { lit: false, transparent: true },

  sand: { lit: false, textures: [texture('_MainTex', 'sand', 12)] },
  shallows: { lit: false, textures: [texture('_MainTex', 'ripples', 9, 8)] },
  open_sea: { lit: false, textures: [texture('_MainTex', 'wavelets', 13), texture('_DetailTex', 'ripples', 15, 11)] },
  foam: { lit: false, transparent: true, textures: [texture('_MainTex', 'foam', 4.2, 2.6)] },
})
