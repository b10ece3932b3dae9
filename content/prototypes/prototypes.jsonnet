// What the pools make: one file for each prototype of the vocabulary.
local o = import 'objects.libsonnet';
local props = import 'props.libsonnet';
local characters = import 'resort/characters.libsonnet';
local economy = import 'resort/economy.libsonnet';
local parts = import 'resort/parts.libsonnet';
local widgets = import 'widgets.libsonnet';
local with = parts.with;

local item(name, kind, size, children, pickup={ count: 1 }) =
  o.entity(name, {}, [], children) + parts.tagged('Items/' + kind)
  + with('BoundsRef', { bounds: { size: size } }) + with('Pickup', pickup);

// The object shows one of these graphics, chosen anew for each of its lives.
local oneOf(graphics) =
  local looks = std.mapWithIndex(function(i, graphic) graphic { name: 'Look %d' % (i + 1) }, graphics);
  parts.holding(looks) + with('GraphicVariants', { graphicVariants: [look.name for look in looks] });

local trash(n, looks) = item('Trash %d' % n, 'Trash', [0.55, 0.42, 0.55], looks) + with('Trash');
local kindsOfTrash = std.range(1, 9);

o.files({
  cash:
    local pickup = { count: economy.bundle, addToItem: true, destroyOnComplete: true };
    item('Cash', 'Cash', [0.62, 0.13, 0.34], [props.cash()], pickup) + with('Cash'),
  surfboard: item('Surfboard', 'Surfboard', [1.7, 0.14, 0.55], []) + oneOf(std.map(props.surfboard, std.range(1, 4))),
  water_skis: item('Water Skis', 'Water Skis', [1.6, 0.16, 0.5], [props.waterSkis()]),
  bar_food: item('Bar Food', 'Bar Food', [0.4, 0.55, 0.4], [props.drink()]) + with('BarFood'),
  // The juice rises from the bottom while the barrel is filled, and sinks to it as drinks are poured.
  bar_barrel:
    local bottom = [child.position for child in props.barrel().children if child.name == 'Level'][0];
    item('Bar Barrel', 'Bar Barrel', [0.75, 0.75, 0.75], [props.barrel(), o.point('Bottom', bottom)])
    + with('Barrel') + with('ConsumableItemValue', { startValue: economy.drinksPerBarrel })
    + with('ConsumableItemValueGraphic', { scalingObject: 'Graphic/Level', pointUp: 'Bottom', pointDown: 'Bottom' }),

  // Cleaning always yields this one, so it has every look.
  trash_1: trash(1, []) + oneOf(std.map(props.trash, kindsOfTrash)),

  buyer: characters.buyer,
  assistant: characters.assistant,

  wave:
    o.entity('Wave', { layer: 'Water' }, [o.component('ConvexCollider', { points: props.wavePoints })], [props.wave()])
    + with('Wave'),
  max_indicator:
    o.entity('Max Indicator', {}, [], [widgets.maxMarker([0, -0.3, 0])])
    + with('MaxIndicator', widgets.maxIndicator),
  left_footprint: o.entity('Left Footprint', {}, [], [props.footprint('left')]),
  right_footprint: o.entity('Right Footprint', {}, [], [props.footprint('right')]),
  mini_point_arrow:
    o.entity('Mini Point Arrow', { scale: [0.5, 0.5, 0.5] }, [], [props.pointArrow()])
    + with('TutorialMiniPointArrow'),

  text_notification:
    o.entity('Text Notification', {}, [], [widgets.textBubble()])
    + with('TextNotification', { notificationText: 'Bubble/Canvas/Body/Text' }),
  counter_notification:
    o.entity('Counter Notification', {}, [], [widgets.counterBubble])
    + with('CounterNotification', { counterIcon: 'Bubble/Icon', counterText: 'Bubble/Canvas/Body/Text' }),
  emoji_notification:
    local faces = [widgets.sprite('Cry', 'icons/cry', 1), widgets.sprite('Angry', 'icons/angry', 1)];
    o.entity('Emoji Notification', {}, [], faces)
    + with('EmojiNotification', { cryEmoji: 'Cry', angryEmoji: 'Angry' }),
} + { ['trash_%d' % n]: trash(n, [props.trash(n)]) for n in kindsOfTrash[1:] })
