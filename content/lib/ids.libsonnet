// Typed identifiers: tag('Items/Cash') is { id, name }, and fails the build when the vocabulary has no such entry.
local vocabulary = import 'vocabulary.libsonnet';

local guid(kind, path) =
  local hex = std.md5(kind + ':' + path);
  std.join('-', [hex[0:8], hex[8:12], hex[12:16], hex[16:20], hex[20:32]]);

local paths(kind) = [group[0] + '/' + entry for group in vocabulary[kind] for entry in group[1]];

local lookUp(kind) =
  local known = { [path]: { id: guid(kind, path), name: path } for path in paths(kind) };
  function(path) if path in known then known[path] else error 'the vocabulary has no "%s" among its %s' % [path, kind];

{
  guid:: guid,
  paths:: paths,
  // 'Level 1' is 'level_1'.
  fileName(name):: std.asciiLower(std.strReplace(name, ' ', '_')),

  tag:: lookUp('tags'),
  event:: lookUp('events'),
  screen:: lookUp('screens'),
  button:: lookUp('buttons'),
  prototype:: lookUp('prototypes'),
  scene:: lookUp('scenes'),
}
