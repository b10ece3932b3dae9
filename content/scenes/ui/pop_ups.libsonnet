// The two upgrade pop-ups and the settings.
local canvas = import 'canvas.libsonnet';
local controls = import 'controls.libsonnet';
local graph = import 'graph.libsonnet';
local ids = import 'ids.libsonnet';
local o = import 'objects.libsonnet';
local c = import 'palette.libsonnet';
local component = o.component;
local around = canvas.around, at = canvas.at, box = canvas.box, centred = canvas.centred;

local body = 'Safe Area/Card/Body/';
local rowHeight = 100, rowGap = 10;

// `who` is 'Player' or 'Worker', as in the names of the views.
local parameterRow(screen, who, parameter, index) =
  local buttonRect = around(canvas.right, [-90, 2], [156, 68]);
  local priceStyle = canvas.outlined(27, '#1b6b34');
  local noteStyle = canvas.plain(20, canvas.softInk) { alignment: 'Left' };
  local rect = at(canvas.top, [0, -index * (rowHeight + rowGap)], [476, rowHeight]);
  box(parameter, rect, { color: canvas.paleBlue, cornerRadius: 22 }, [
    box('Tile', around(canvas.left, [50, 0], [80, 80]), { cornerRadius: 16 }, [
      canvas.icon('Icon', centred([66, 66]), 'icons/star'),
    ]),
    canvas.label('Name', at(canvas.left, [102, 18], [198, 34]), parameter, canvas.plain(25) { alignment: 'Left' }),
    canvas.row('Values', at(canvas.left, [102, -18], [198, 32]), alignment='Left', spacing=8, children=[
      canvas.label('Current', centred([40, 32]), '', canvas.plain(25, canvas.softInk)),
      canvas.icon('Arrow', centred([26, 26]), 'icons/arrow_right'),
      canvas.label('Next', centred([40, 32]), '', canvas.plain(25, '#1f9a48')),
    ]),
    controls.face('Buy', buttonRect, canvas.raised(c.green), [
      canvas.row('Price', canvas.stretched(), [
        canvas.icon('Icon', centred([42, 42]), 'icons/cash'),
        canvas.label('Amount', centred([60, 40]), '', priceStyle),
      ]),
      canvas.label('Free', canvas.stretched(), 'FREE', priceStyle) + canvas.hidden,
    ]) + controls.clickable(screen + '/Upgrade', 'Upgrade%sButtonView' % who, {
      priceContainer: 'Price',
      freeLabelObject: 'Free',
      priceLabel: 'Price/Amount',
    }),
    canvas.node('Completed', canvas.stretched(), [], [
      canvas.label('Note', at(canvas.left, [102, -18], [198, 32]), 'Fully upgraded', noteStyle),
      canvas.row('Badge', buttonRect, [
        canvas.icon('Star', centred([46, 46]), 'icons/star'),
        canvas.label('Text', centred([60, 40]), 'MAX', canvas.outlined(30, color=c.yellow)),
      ]),
    ]) + canvas.hidden,
  ]) + canvas.with([component(who + 'ParameterView', {
    parameterTag: ids.tag('Upgrade Parameters/' + parameter),
    parameterIcon: 'Tile/Icon',
    parameterNameLabel: 'Name',
    currentParameterValue: 'Values/Current',
    nextParameterValue: 'Values/Next',
    parameterValuesObject: 'Values',
    upgradeButtonView: 'Buy',
    completedObject: 'Completed',
  })]);

// It stands at the bottom, within reach of a thumb and clear of the hut.
local upgrades(name, who, rowsField, look, parameters) =
  local screen = 'PopUps/' + name, height = std.length(parameters) * (rowHeight + rowGap) - rowGap;
  controls.popUp(
    screen,
    controls.order.upgrades,
    'Upgrade%ssPopUpView' % who,
    { [rowsField]: [body + parameter for parameter in parameters] },
    look { anchor: canvas.bottom, lift: 26, dim: 0.22, bodyHeight: height },
    std.mapWithIndex(function(index, parameter) parameterRow(screen, who, parameter, index), parameters),
    opensOn=[graph.received('UI/Show %s Pop Up' % name)],
    closesOn=[graph.received('UI/Close %s Pop Up' % name)],
  );

local switch(name, caption, icon, x) =
  local style = canvas.raised(canvas.paleBlue) { shadowColor: '#b4d3e8', cornerRadius: 24 };
  controls.face(name, centred([148, 160], [x, 2]), style, [
    canvas.icon('Icon', centred([92, 92], [0, 18]), icon + '_on'),
    canvas.label('Caption', at(canvas.bottom, [0, 12], [132, 32]), caption, canvas.plain(24)),
  ]) + controls.clickable('PopUps/Settings/' + name, 'SettingsButtonView', {
    settingIcon: 'Icon',
    settingOn: icon + '_on',
    settingOff: icon + '_off',
  });

[
  upgrades(
    'Upgrade Player',
    'Player',
    'playerParametersViews',
    { title: 'Your Upgrades', icon: 'icons/upgrade_player', color: c.orange },
    ['Move Speed', 'Stack Capacity'],
  ),
  upgrades(
    'Upgrade Workers',
    'Worker',
    'workerViews',
    { title: 'Staff Upgrades', icon: 'icons/upgrade_staff', color: c.staff },
    ['Employee', 'Move Speed', 'Stack Capacity'],
  ),
  controls.popUp(
    'PopUps/Settings',
    controls.order.settings,
    'SettingsPopUpView',
    {
      soundSettingButtonView: body + 'Sound',
      musicSettingButtonView: body + 'Music',
      vibrationSettingButtonView: body + 'Vibrations',
    },
    {
      title: 'Settings',
      icon: 'icons/settings',
      color: c.blue,
      anchor: canvas.middle,
      lift: 0,
      dim: 0.65,
      bodyHeight: 172,
    },
    [
      switch('Sound', 'Sound', 'icons/sound', -162),
      switch('Music', 'Music', 'icons/music', 0),
      switch('Vibrations', 'Vibration', 'icons/vibration', 162),
    ],
    opensOn=[graph.clicked('Screens/Game/Settings')],
  ),
]
