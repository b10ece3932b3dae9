// The framework's five databases.
local ids = import 'ids.libsonnet';
local vocabulary = import 'vocabulary.libsonnet';

local container(kind, path, name) = { _name: name, _id: ids.guid(kind, path) };
local entries(kind, group, more=function(path, name) {}) =
  [local path = group[0] + '/' + name; container(kind, path, name) + more(path, name) for name in group[1]];
local groups(kind, field, more=function(path, name) {}) =
  [container(kind, group[0], group[0]) + { [field]: entries(kind, group, more) } for group in vocabulary[kind]];
local onScreen(kind, screen) =
  std.flatMap(function(group) entries(kind, group), [g for g in vocabulary[kind] if g[0] == screen]);

// How many of each are made with the level, and the most that are kept, so that play seldom makes or destroys one.
local poolSizes = {
  'Items/Cash': [120, 600],
  'Items/Bar Food': [6, 30],
  'Items/Surfboard': [16, 60],
  'Items/Water Skis': [16, 60],
  'Items/Bar Barrel': [4, 30],
  'Characters/Buyer': [6, 40],
  'Others/Max Indicator': [4, 30],
  'Others/Wave': [3, 10],
  'Trash/Trash 1': [6, 40],
};

local pool(path, name) =
  local sizes = std.get(poolSizes, path, [0, 10]);
  {
    _prototypeData: {
      type: 'KNSplitPrototypeData',
      _prototypeAssetReference: 'prototypes/' + ids.fileName(name),
      _spawnOnInitCount: sizes[0],
      _defaultCapacity: sizes[1],
      _maxPoolSize: sizes[1],
      _poolSceneData: [{ _scene: ids.scene('Levels/Level 1') }],
    },
  };

{
  'tags.json': { type: 'KNTagsDatabase', _groups: groups('tags', '_tags') },
  'events.json': { type: 'KNEventsDatabase', eventsGroupContainers: groups('events', 'eventContianers') },
  'pools.json': {
    type: 'KNPoolsDatabase',
    _prototypesGroupContainers: groups('prototypes', '_prototypeContainers', pool),
  },
  'scenes.json': {
    type: 'KNScenesDatabase',
    _groups: groups('scenes', '_scenes', function(path, name) {
      _scene: { _sceneName: name, _scenePath: 'scenes/' + ids.fileName(name) },
    }),
  },
  'ui.json': {
    type: 'KNUIDatabase',
    screenGroupsContainers: groups('screens', 'screenContainers', function(path, name) {
      buttonContainers: onScreen('buttons', path),
      toggleContainers: onScreen('toggles', path),
    }),
  },
}
