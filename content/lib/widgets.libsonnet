// Labels, rings and bubbles that stand in the level. Sizes and positions are metres. Each is one object of scale 1,
// to be put below the object that has the component; the paths in the comments start from there.
local a = import 'animation.libsonnet';
local canvas = import 'canvas.libsonnet';
local o = import 'objects.libsonnet';
local c = import 'palette.libsonnet';
local component = o.component;
local centred = canvas.centred;

local unitsPerMetre = 100;
local inUnits(size) = [side * unitsPerMetre for side in size];
local square(side) = [side, side];

local worldCanvas(size, settings, children) =
  canvas.node('Canvas', { sizeDelta: size }, [component('Canvas', { renderMode: 'WorldSpace' } + settings)], children)
  + { scale: [1 / unitsPerMetre for axis in [0, 1, 2]] };

// Just above the sand, so that the two do not flicker. What stands in front of it leaves it showing, faded.
local onSand(name, position, size, children, components=[]) =
  o.object(name, { position: position }, components, [
    worldCanvas(size, { seenThrough: 0.6 }, children) + { position: [0, 0.05, 0], rotation: [90, 0, 0] },
  ]);

// Authored facing the game's camera; most are also turned to it while they show.
local billboard(name, position, size, children, components=[]) =
  o.object(name, { position: position, rotation: [50, 0, 0] }, components, [
    worldCanvas(size, { drawnOnTop: true }, children),
  ]);

local rounding = 0.44;  // of a marking's corners, in metres
local marking(size, tint, line=12) = [
  canvas.box('Tint', centred(size), { color: tint, cornerRadius: rounding * unitsPerMetre }),
  canvas.box('Line', centred(size), { cornerRadius: rounding * unitsPerMetre, ringWidth: line }),
];

// A speech bubble whose tip is at the object's position.
local bubble(name, position, size, children) =
  local tail = centred([40, 40], [0, 28]), line = 6;
  local body = canvas.at(canvas.middle, [0, 22 + size[1] / 2], size);
  billboard(name, position, [size[0], size[1] * 1.5], [
    canvas.box('Tail Line', tail, { color: canvas.ink, cornerRadius: 9 }) + { rotation: [0, 0, 45] },
    canvas.box('Body', body, { cornerRadius: 46, outlineWidth: line, outlineColor: canvas.ink }, children),
    canvas.box('Tail', tail { sizeDelta: square(40 - 2 * line) }, { cornerRadius: 4 }) + { rotation: [0, 0, 45] },
  ]);

{
  markingRounding:: rounding,

  // Marks where to stand. `size` is [width, depth]; `icon` is like 'icons/bin', or null.
  // The lit one, which shows while the zone counts, is filled green and throbs, so that it reads at a glance.
  zoneOutline(size, icon=null, position=[0, 0, 0], lit=false)::
    local units = inUnits(size), iconSide = std.min(130, 0.66 * std.min(units[0], units[1]));
    local tint = if lit then c.alpha(c.green, 0.75) else c.alpha('#b9782f', 0.2);
    local throb = a.scale('Canvas', a.swing(0.8, [1 / unitsPerMetre for axis in [0, 1, 2]], [0.0006, 0.0006, 0]));
    onSand(
      if lit then 'Outline Lit' else 'Outline',
      position,
      units,
      marking(units, tint, if lit then 24 else 12) + [
        if icon != null then canvas.icon('Icon', centred(square(iconSide)), icon),
      ],
      if lit then [component('Animator', { controller: a.looping(0.8, [throb]) })] else []
    ) + (if lit then canvas.hidden else {}),

  // What a pay zone sells, and the price that is left; it reads best from 2 m square up. `tag` is the identifier of
  // the building or worker. payZoneGraphic holds the paths for the PayZoneGraphic beside it. No system switches the
  // lock: it lies under the price tag, and so shows while that is hidden.
  payZoneLabel(tag, icon, size)::
    local units = inUnits(size), tagHeight = 74, tagY = 22 + tagHeight / 2 - units[1] / 2;
    local tagWidth = std.min(units[0] - 36, 220), fit = tagWidth / 204;  // four digits fit
    local iconSide = std.min(units[0] - 60, units[1] - tagHeight - 40);
    onSand('Label', [0, 0, 0], units, marking(units, c.alpha('#00b0f0', 0.6)) + [
      canvas.icon('Icon', centred(square(iconSide), [0, tagHeight / 2 + 3]), icon),
      canvas.icon('Lock', centred(square(tagHeight - 4), [0, tagY]), 'icons/lock'),
      canvas.box('Cash', centred([tagWidth, tagHeight], [0, tagY]), { cornerRadius: 26 }, [
        canvas.row('Row', canvas.stretched(), spacing=4, children=[
          canvas.icon('Icon', centred(square(56 * fit)), 'icons/cash'),
          canvas.label('Price', centred([100, tagHeight]), '', canvas.plain(54 * fit)),
        ]),
      ]),
    ], [component('PayZoneElementView', { purchasedItemTag: tag, costText: ['Canvas/Cash/Row/Price'] })]),
  payZoneGraphic:: {
    graphicTransform: 'Label',
    cashCounter: 'Label/Canvas/Cash/Row/Price',
    cashIcon: 'Label/Canvas/Cash',
    lockIcon: 'Label/Canvas/Lock',
    animTime: 0.15,
    targetScale: 1.1,
  },

  // A ring that fills, hidden at first. timerIndicator holds the paths for the TimerIndicator beside it.
  timerRing(position=[0, 2.6, 0], icon=null)::
    local side = if icon == null then 100 else 130, ring = canvas.round { ringWidth: 20 };
    local fill = canvas.glossy(c.green) { fillMethod: 'Radial', fillAmount: 0 };
    billboard('Timer', position, square(side), [
      canvas.box('Disc', centred(square(side)), canvas.round { outlineWidth: 5, outlineColor: canvas.ink }),
      canvas.box('Track', centred(square(side - 22)), ring { color: '#d5e5f0' }),
      canvas.box('Fill', centred(square(side - 22)), ring + fill),
      if icon != null then canvas.icon('Icon', centred(square(side - 68)), icon),
    ]) + canvas.hidden,
  timerIndicator:: { timerObject: 'Timer', timerGraphic: 'Timer', timerFillImage: 'Timer/Canvas/Fill' },

  // What a buyer wants. wish holds the paths for the Wish beside it; the bubble itself is at 'Wish'.
  wishBubble(position)::
    bubble('Wish', position, [140, 130], [canvas.icon('Icon', centred(square(100)), 'icons/surfboard')]),
  wish:: { wishContainer: 'Wish', wishIcon: 'Wish/Canvas/Body/Icon' },

  // A bubble with a line of text at 'Bubble/Canvas/Body/Text'.
  textBubble(position=[0, 0, 0], text='')::
    bubble('Bubble', position, [320, 110], [canvas.label('Text', canvas.stretched(24), text, canvas.plain(52))]),

  // A bubble with a sprite renderer at 'Bubble/Icon' and a number at 'Bubble/Canvas/Body/Text'.
  counterBubble::
    bubble('Bubble', [0, 0, 0], [220, 120], [canvas.label('Text', canvas.stretched(110, 16), '', canvas.plain(60))])
    + { children+: [$.sprite('Icon', 'icons/cash', 0.85, [-0.5, 0.82, -0.2])] },

  // A picture that nothing hides, for the emoji notification.
  sprite(name, icon, side, position=[0, 0, 0])::
    o.object(name, { position: position }, [
      component('SpriteRenderer', { sprite: icon, size: square(side), drawnOnTop: true }),
    ]),

  // The number that rises when cash comes in. moneyIndication holds the paths for the MoneyIndication beside it.
  moneyPopUp::
    local style = canvas.outlined(128, '#17692f', '#c8ffb0');
    o.object('Money', { position: [0, 2.1, 0] }, [], [
      billboard('Pop Up', [0, 0, 0], [460, 150], [
        canvas.row('Row', canvas.stretched(), spacing=2, children=[
          canvas.label('Plus', centred([76, 150]), '+', style),
          canvas.label('Amount', centred([150, 150]), '', style),
        ]),
      ]) + canvas.hidden,
    ]),
  moneyIndication:: {
    indicationObject: 'Money/Pop Up',
    indicationText: 'Money/Pop Up/Canvas/Row/Amount',
    indicationVisibilityTime: 0.5,
  },

  // Says that a stack is full. maxIndicator holds the path for the MaxIndicator beside it.
  maxMarker(position)::
    local bold = canvas.plain(50, c.white) { outlineWidth: 1, outlineColor: c.white };
    billboard('Marker', position, [170, 200], [
      canvas.box('Tag', centred([170, 74], [0, 60]), canvas.round + canvas.glossy(c.red) + { outlineWidth: 7 }, [
        canvas.label('Text', canvas.stretched(16), 'MAX', bold),
      ]),
    ]),
  maxIndicator:: { graphic: 'Marker' },

  // A hand that shows how to steer. It knows nothing of the player: whatever holds it decides when it shows.
  dragCue(position)::
    local reach = 62, seconds = 2.4;
    local onRim(angle) = [reach * std.sin(angle), reach * std.cos(angle), 0];
    local circling = a.position('Canvas/Knob', [[seconds * i / 8, onRim(i * 0.7854)] for i in std.range(0, 8)]);
    billboard('Drag Cue', position, [520, 420], [
      canvas.box('Base', centred(square(230)), canvas.round { color: c.alpha(canvas.ink, 0.25) }),
      canvas.box('Rim', centred(square(230)), canvas.round { ringWidth: 9 }),
      canvas.box('Knob', centred(square(104)), canvas.round + canvas.floating, [
        canvas.icon('Hand', centred(square(150), [14, -58]), 'icons/hand'),
      ]),
      canvas.label('Caption', centred([520, 90], [0, 180]), 'Drag to move', canvas.outlined(72)),
    ], [component('Animator', { controller: a.looping(seconds, [circling]) })]),
}
