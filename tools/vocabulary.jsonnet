// The C++ constants for the content's vocabulary; see tools/generate-vocabulary.
local ids = import 'ids.libsonnet';
local vocabulary = import 'vocabulary.libsonnet';

local entries(class, type, kind) = { class: class, type: type, kind: kind, paths: ids.paths(kind) };
local groups(class, type, kind) = entries(class, type, kind) { paths: [group[0] for group in vocabulary[kind]] };
local classes = [
  entries('KNTags', 'KNTag', 'tags'),
  groups('KNTagsGroups', 'KNTagsGroup', 'tags'),
  entries('KNEvents', 'KNEvent', 'events'),
  entries('KNScreens', 'KNScreen', 'screens'),
  entries('KNButtons', 'KNButton', 'buttons'),
  entries('KNToggles', 'KNToggle', 'toggles'),
  entries('KNPrototypes', 'KNPrototype', 'prototypes'),
  entries('KNScenes', 'KNScene', 'scenes'),
  groups('KNScenesGroups', 'KNScenesGroup', 'scenes'),
];

local field(path) = std.strReplace(std.strReplace(path, '/', '__'), ' ', '_');

local declaration(c) =
  ['struct %s {' % c.class]
  + ['static const %s %s;' % [c.type, field(path)] for path in c.paths]
  + ['', 'static std::vector<KNType> All();', '};', ''];

local definition(c) =
  ['const %s %s::%s("%s", "%s");' % [c.type, c.class, field(path), ids.guid(c.kind, path), path] for path in c.paths]
  + ['', 'std::vector<KNType> %s::All() { return {%s}; }' % [c.class, std.join(', ', std.map(field, c.paths))], ''];

local file(head, body) = std.lines(
  ['// Written by tools/generate-vocabulary from content/lib/vocabulary.libsonnet. Do not edit.']
  + head + ['', 'namespace sandbar {', ''] + std.flatMap(body, classes) + ['}  // namespace sandbar']
);

{
  'vocabulary.h': file(['#pragma once', ''] + ['#include "%s.h"' % header for header in [
    'framework/events/kn_events_database',
    'framework/pools/kn_pools_service',
    'framework/scenes/kn_scenes_database',
    'framework/tags/kn_tag',
    'framework/ui/kn_ui_database',
    'game/sandbar',
  ]], declaration),
  'vocabulary.cpp': file(['#include "game/data/generated/vocabulary.h"'], definition),
}
