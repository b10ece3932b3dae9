// What lies over the game while it is played: the joystick, the wallet, the settings button and the task card.
local canvas = import 'canvas.libsonnet';
local controls = import 'controls.libsonnet';
local ids = import 'ids.libsonnet';
local o = import 'objects.libsonnet';
local c = import 'palette.libsonnet';
local component = o.component;
local around = canvas.around, at = canvas.at, box = canvas.box, centred = canvas.centred, with = canvas.with;

local margin = controls.margin;
local topRowY = -margin - 31;  // of the middles of the settings button, the level bar and the wallet

// It grows to the left, so that its icon stays where the rewards fly to.
local wallet =
  local flying = ['Cash %d' % n for n in std.range(1, 10)];
  box('Wallet', at(canvas.topRight, [-margin, topRowY + 27], [130, 54]), canvas.card + canvas.round, [
    canvas.label('Count', canvas.stretched(22, 74), '0', canvas.plain(32) { fit: 'Overflow' }),
    canvas.icon('Icon', around(canvas.right, [-38, 1], [62, 62]), 'icons/cash'),
    canvas.node('Rewards', around(canvas.right, [-130, -60], [0, 0]), [], [
      canvas.icon(name, centred([56, 56]), 'icons/cash') + canvas.hidden
      for name in flying
    ]),
  ]) + with([component('FlowEffectItemElementView', {
    screen: ids.screen('Screens/Game'),
    itemTag: ids.tag('Items/Cash'),
    itemText: 'Count',
    itemImage: 'Icon',
    canStretchContainer: true,
    cashContainer: '.',
    effectElements: ['Rewards/' + name for name in flying],
    spawnBounds: [10, 130],
    animationTimeBounds: [0.35, 0.7],
    ease: 'InBack',
    moveDelay: 0.2,
  })]);

local settingsButton =
  local style = canvas.card { cornerRadius: 20 };
  controls.iconFace('Settings', canvas.topLeft, [margin + 31, topRowY], 62, style, 'icons/settings')
  + controls.clickable('Screens/Game/Settings');

local onTaskScreen(view, fields) = component(view, { targetScreen: ids.screen('PopUps/Task') } + fields);

local levelBar =
  local rect = at(canvas.topLeft, [margin + 96, topRowY + 15], [150, 30]);
  canvas.bar('Level', rect, c.orange, { color: c.alpha(canvas.ink, 0.6) }, [
    canvas.label('Count', canvas.stretched(22, 6), '', canvas.outlined(21) { outlineWidth: 1.6 }),
    canvas.icon('Star', around(canvas.left, [4, 2], [50, 50]), 'icons/star'),
  ]);

// At the bottom it hides the least of the beach, and the marker over a target behind it still shows above it.
local taskCard =
  local textLeft = 108, smallPrint = canvas.plain(18, canvas.softInk) { alignment: 'Left' };
  box('Card', around(canvas.bottom, [0, margin + 64], [504, 108]), canvas.card, [
    controls.iconFace('Tile', canvas.left, [54, 0], 86, { color: canvas.paleBlue, cornerRadius: 18 }, 'icons/cash')
    + { children: [canvas.icon('Icon', centred([74, 74]), 'icons/cash')] }
    + controls.clickable('PopUps/Task/Get Reward', 'TaskRewardButtonView')
    + with([component('TaskIconElemetView', { iconImage: 'Icon' })]),

    canvas.label('Title', at(canvas.topLeft, [textLeft, -9], [316, 32]), '', canvas.plain(26) { alignment: 'Left' })
    + with([component('TaskTitleElementView', { text: '.' })]),

    canvas.label('Description', at(canvas.topLeft, [textLeft, -40], [316, 24]), '', smallPrint)
    + with([onTaskScreen('TaskDescriptionElementView', { text: '.' })]),

    canvas.bar('Bar', at(canvas.bottomLeft, [textLeft, 11], [312, 27]), c.green, { color: '#cfe0ee' }, [
      canvas.label('Value', canvas.stretched(), '', canvas.plain(20)),
    ]) + with([component('TaskValueElementView', { valueText: 'Value', valueSlider: '.' })]),

    controls.iconFace('Focus', canvas.right, [-42, 3], 62, canvas.raised(c.yellow), 'icons/focus')
    + controls.clickable('PopUps/Task/Focus Camera', 'TaskCameraFocusButtonView', {
      cameraFocusEvent: ids.event('Game/Focus Camera Target'),
    }),
  ]) + with([onTaskScreen('TaskRewardElementView', { taskBackground: '.' })]);

[
  canvas.overlay('Joystick', controls.order.joystick, [], [
    controls.face('Touch Area', canvas.stretched(), { color: '#00000000' }, [
      box('Base', centred([140, 140]), canvas.round { color: c.alpha(canvas.ink, 0.22) }, [
        box('Rim', canvas.stretched(), canvas.round { color: '#ffffffcc', ringWidth: 5 }),
        box('Knob', centred([68, 68]), canvas.round + canvas.floating + { bottomColor: '#d9ebf7' }),
      ]) + canvas.hidden,
    ]) + with([component('DynamicJoystickView', {
      background: 'Base',
      handle: 'Base/Knob',
      handleRange: 0.7,
      deadZone: 0.08,
      moveThreshold: 1.25,
    })]),
  ]),

  canvas.overlay('Edge Arrow', controls.order.edgeArrow, [], [
    controls.safeArea([
      canvas.node('Border', canvas.stretched(58, top=140, bottom=190), [
        component('NotificationArrowView', {
          borderRectTransform: '.',
          arrowTransform: 'Arrow',
          iconTransform: 'Arrow/Icon',
        }),
      ], [
        canvas.node('Arrow', around(canvas.bottomLeft, [0, 0], [72, 72]), [], [
          box('Tip', centred([40, 40], [0, 24]), { color: c.coral, cornerRadius: 6 }) + { rotation: [0, 0, 45] },
          box('Disc', canvas.stretched(), canvas.round { outlineWidth: 6, outlineColor: c.coral }),
          canvas.icon('Icon', centred([48, 48]), 'icons/full'),
        ]) + canvas.hidden,
      ]),
    ]),
  ]),

  controls.screen('PopUps/Task', controls.order.task, 'TaskPopupView', {
    targetScreen: ids.screen('PopUps/Task'),
    taskBackground: 'Safe Area/Card',
    taskIconElemetView: 'Safe Area/Card/Tile',
    taskTitleElementView: 'Safe Area/Card/Title',
    taskValueElementView: 'Safe Area/Card/Bar',
  }, [controls.safeArea([levelBar, taskCard])], [
    onTaskScreen('TaskProgressElementView', { taskSlider: 'Safe Area/Level', taskText: 'Safe Area/Level/Count' }),
  ]),

  controls.screen('Screens/Game', controls.order.game, 'ScreenView', {}, [
    controls.safeArea([settingsButton, wallet]),
  ]),
]
