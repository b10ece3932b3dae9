// The composition root, the game's flow from level to level, and the debug overlay. It stays loaded for the whole run.
local canvas = import 'canvas.libsonnet';
local graph = import 'graph.libsonnet';
local ids = import 'ids.libsonnet';
local o = import 'objects.libsonnet';
local component = o.component, onScreen = graph.onScreen;

local frameworkDatabases = ['events', 'pools', 'scenes', 'tags', 'ui'];
local gameDatabases =
  ['activities', 'audio', 'bubbles', 'buildings', 'game_settings', 'items', 'player_parameters', 'products', 'tasks']
  + ['tutorial', 'worker_parameters', 'workers'];

local state(name, actions, transitions) = { name: name, actions: actions, transitions: transitions };
local next(to) = { to: to };
local when(condition, to) = { to: to, condition: condition };
local show(path) = onScreen('ShowScreenActionTask', path);
local poolsReady = component('IsPoolServiceInitializedConditionTask');

local flow = [
  state('Load', [
    component('LoadSceneActionTask', { _scene: ids.scene('Levels/Level 1'), SetActive: true }),
  ], [next('Fill Pools')]),
  state('Fill Pools', [], [when(poolsReady, 'Music')]),
  state('Music', [component('PlayMusicActionTask')], [next('Show')]),
  // A screen cannot be shown before its view has registered, so this tries until it takes.
  state('Show', [show('Screens/Game'), show('PopUps/Task')], [
    when(onScreen('ShowScreenConditionTask', 'Screens/Game'), 'Play'),
    next('Show'),
  ]),
  state('Play', [], [when(graph.received('Game/ReloadLevel'), 'Sail')]),
  state('Sail', [
    show('Screens/Loading'),
    component('WaitActionTask', { seconds: 0.4 }),  // until the loading screen covers the beach
    onScreen('CloseScreenActionTask', 'Screens/Game'),
    component('CleanDataActionTask'),
    component('ReloadSceneActionTask'),
  ], [next('Refill Pools')]),
  state('Refill Pools', [], [when(poolsReady, 'Arrive')]),
  // The wallet reads its count anew when its screen is shown.
  state('Arrive', [show('Screens/Game'), onScreen('CloseScreenActionTask', 'Screens/Loading')], [next('Play')]),
];

local debugLine(name, y) =
  canvas.label(name, canvas.at(canvas.topLeft, [14, y], [400, 24]), '', canvas.outlined(18) { alignment: 'Left' });

o.files({
  context: o.scene('Context', [
    o.object('Context Root', {}, [
      component('ContextRoot', { databases: ['databases/' + name for name in frameworkDatabases + gameDatabases] }),
      component('AppLoaderView', { _uiSceneAssetReference: 'scenes/ui' }),
    ]),
    o.object('Flow', {}, [component('FSMOwner', { states: flow }), component('KNGraphRunnerView')]),
    canvas.overlay('Debug', 2000, [
      component('DebugUI', { _buildVersionData: 'build_version', fpsLabel: 'FPS', versionLabel: 'Version' }),
    ], [debugLine('FPS', -84), debugLine('Version', -108)]),
  ]),
})
