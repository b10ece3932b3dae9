// Each look gives four models, whose origins are their joints: a body, a head, an arm and a leg.
local c = import 'palette.libsonnet';
local s = import 'shapes.libsonnet';

// A head is modelled about its centre.
local headRadius = 0.39;
local onFace(yaw, pitch, outline, color, lift=0) =
  s.group([s.plate(outline, 0, color).turned(0, 180, 0).at(0, 0, headRadius - 0.004 + lift)]).turned(-pitch, yaw, 0);
local eyes = [
  onFace(21, 4, s.oval(0.045, 0.068, 6), c.ink).mirrored(),
  [onFace(yaw + 2, 8, s.oval(0.018, 0.022, 4), c.white, 0.004) for yaw in [-21, 21]],
];
local lens = [[-0.135, 0.07], [0.135, 0.07], [0.11, -0.04], [0.05, -0.085], [-0.06, -0.085], [-0.11, -0.03]];
local sunglasses = onFace(21, 5, lens, c.ink, 0.012).mirrored();
local smile = onFace(0, -14, [[-0.085, 0.035], [0.085, 0.035], [0.055, -0.03], [0, -0.05], [-0.055, -0.03]], '#b8433f');
local cheeks(skin) = onFace(38, -10, s.oval(0.055, 0.04, 5), c.mix(skin, c.red, 0.35)).mirrored();
local moustache(color) =
  onFace(0, -10, s.symmetric([[0, 0.035], [0.09, 0.03], [0.15, -0.045], [0, -0.015]]), color, 0.01);

// A shell over the head from its crown down to a latitude.
local dome(radius, latitude, color) = s.lathe([
  local angle = latitude + (90 - latitude) * part;
  [radius * s.cos(angle), radius * s.sin(angle)]
  for part in [0, 0.36, 0.7, 1]
], color);
local tuft(radius, color) = s.sphere(radius, color, 6, 3) { topColor: c.lighter(color, 0.12) };
local hairDome(radius, latitude, color) = dome(radius, latitude, color) { topColor: c.lighter(color, 0.12) };
local crop(color) = hairDome(0.435, -8, color).turned(-42, 0, 0);
local quiff(color) = [crop(color), tuft(0.21, color).scaled(1.35, 0.8, 1).turned(0, 0, -18).at(0.06, 0.37, 0.25)];
local longHair(color) =
  s.lathe([[0.38, -0.42], [0.47, -0.16], [0.4, 0.1]], color, 5).turned(0, 66, 0) { arc: 228, twoSided: true };
// What shows below a hat.
local shortHair(color) =
  s.group([s.lathe([[0.36, -0.2], [0.42, 0], [0.39, 0.14]], color, 6).turned(0, 72, 0) { arc: 216 }]).turned(-14, 0, 0);
local bun(color) = [crop(color), tuft(0.19, color).at(0, 0.44, -0.2)];
local bunches(color) =
  [crop(color), tuft(0.17, color).scaled(1, 1.35, 1).turned(0, 0, 25).at(0.47, 0.02, -0.12).mirrored()];
local puffs(color) = [crop(color), tuft(0.21, color).turned(0, 0, -40).at(0.34, 0.38, -0.1).mirrored()];
local peak(color) =
  s.extrude([[-0.36, -0.16], [-0.3, 0.14], [-0.13, 0.25], [0.13, 0.25], [0.3, 0.14], [0.36, -0.16]], 0, color)
  .turned(14, 0, 0).at(0, 0.125, 0.39) { twoSided: true };
local cap(color, peakColor, yaw=0) =
  s.group([s.group([dome(0.445, 14, color), peak(peakColor)]).turned(0, yaw, 0)]).turned(-14, 0, 0);
local visor(color) = s.group([s.lathe([[0.46, 0.08], [0.42, 0.2]], color), peak(color)]).turned(-14, 0, 0);
local hat(brim, color, band) =
  s.lathe([[brim, 0.08], [0.39, 0.19], [0.37, 0.3], [0.29, 0.44], [0, 0.48]], color).turned(-17, 0, 0)
  { bands: [color, band, color, color] };

local head(look) = s.group([
  s.sphere(headRadius, look.skin, 10, 6).turned(0, 18, 0),
  look.face,
  cheeks(look.skin),
  look.head,
]).scaled(1.05, 0.97, 1).at(0, 0.34, 0);

// From the hips up, the bands are: seat, waist, belly, chest and shoulders.
local body(look) = [
  s.lathe([[0.22, 0.42], [0.275, 0.52], [0.275, 0.64], [0.265, 0.77], [0.235, 0.94], [0.09, 1.08]], c.white, 7)
  .scaled(1, 1, 0.82) { bands: [look.bottom, look.bottom, look.belly, look.top, look.shoulders] },
  if look.skirt then s.lathe([[0.39, 0.3], [0.27, 0.65]], look.bottom, 8).scaled(1, 1, 0.85) else [],
  look.extras,
];

local arm(look) =
  s.lathe([[0, -0.52], [0.088, -0.44], [0.07, -0.2], [0.1, -0.02], [0, 0.07]], c.white, 5)
  { bands: [look.skin, look.skin, look.sleeve, look.sleeve] };

local leg(look) = [
  s.lathe([[0.07, -0.44], [0.1, -0.2], [0.125, 0.02]], c.white, 5) { bands: [look.skin, look.thigh] },
  s.lathe([[0.11, -0.5], [0.095, -0.41], [0, -0.37]], look.shoe, 5).scaled(1, 1, 1.55).at(0, 0, 0.04),
];

local dressed = {
  face: [eyes, smile],
  belly: self.top,
  shoulders: self.top,
  sleeve: self.top,
  thigh: self.bottom,
  shoe: c.white,
  skirt: false,
  extras: [],
};
local dress(color) = { top: color, bottom: color, skirt: true, thigh: self.skin, sleeve: self.skin };
local trunks(color) =
  { top: self.skin, bottom: color, belly: self.skin, sleeve: self.skin, shoe: self.skin, extras: [] };
local swimsuit(color) =
  trunks(color) { top: color, belly: c.white, shoulders: self.skin, thigh: self.skin, skirt: false };
local bikini(color) = swimsuit(color) { belly: self.skin };
local onChest(outline, y, color) = s.plate(outline, 0, color).turned(8, 180, 0).at(0, y, 0.225);
local staff =
  dressed { top: c.staff, bottom: c.white, shoe: c.navy, extras: [onChest(s.star(0.09, 0.045), 0.82, c.white)] };

local looks = {
  player: dressed {
    skin: c.skins[0],
    top: c.red,
    belly: c.white,
    bottom: c.navy,
    shoe: c.yellow,
    head: [
      shortHair('#6b3d24'),
      cap(c.red, c.yellow),
      s.cone(0.06, 0.05, c.yellow, 5).turned(-14, 0, 0).at(0, 0.445, -0.11),
    ],
    extras: [onChest(s.oval(0.06, 0.06, 6), 0.84, c.yellow)],
  },

  cashier: staff { skin: c.skins[1], head: [bun('#63392a'), visor(c.staff)] },
  assistant: staff { skin: c.skins[2], head: [shortHair('#463445'), cap(c.staff, c.white)] },
  porter: staff {
    skin: c.skins[1],
    face: [eyes, moustache('#63392a')],
    head: [shortHair('#63392a'), hat(0.5, c.staff, c.white)],
  },

  tourist: dressed {
    skin: c.skins[1],
    top: c.orange,
    bottom: c.cream,
    shoe: c.darkWood,
    face: [sunglasses, smile],
    head: quiff('#7a4a28'),
  },
  tourist_swim: self.tourist + trunks(c.blue),

  sunhat: dressed + dress(c.pink) { skin: c.skins[0], head: [longHair('#b5522b'), hat(0.62, '#ffa9cf', c.white)] },
  sunhat_swim: self.sunhat + bikini(c.pink) { head: [longHair('#b5522b'), crop('#b5522b')] },

  skater: dressed {
    skin: c.skins[2],
    top: c.lime,
    bottom: c.navy,
    head: [shortHair('#463445'), cap(c.blue, c.yellow, 180)],
  },
  skater_swim: self.skater + trunks(c.lime) { head: quiff('#463445') },

  bunches: dressed + dress(c.purple) { skin: c.skins[0], belly: c.white, head: bunches('#ffcf4d') },
  bunches_swim: self.bunches + swimsuit(c.purple),

  grandad: dressed {
    skin: c.skins[0],
    top: c.sky,
    bottom: c.wood,
    face: [eyes, moustache(c.white)],
    head: [shortHair('#e4e6ee'), hat(0.52, c.white, c.navy)],
  },
  grandad_swim: self.grandad + swimsuit(c.navy) { thigh: c.navy, head: [shortHair('#e4e6ee')] },

  puffs: dressed { skin: c.skins[3], top: c.yellow, bottom: c.blue, head: puffs('#4d3038') },
  puffs_swim: self.puffs + bikini(c.yellow),
};

local ski = s.slab([[-0.7, 0], [0.7, 0], [0.98, 0.16], [0.68, 0.06], [-0.7, 0.06]], 0.2, c.coral).at(0.18, 0, 0.08);
local parts = { body: body, head: head, arm: arm, leg: leg };

s.files({
  [look + '_' + part]: [parts[part](looks[look])]
  for look in std.objectFields(looks)
  for part in std.objectFields(parts)
} + { skis: [ski.mirrored()] })
