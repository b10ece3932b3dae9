local records = import 'audio_records.libsonnet';
local ids = import 'ids.libsonnet';

{ 'audio.json': { type: 'AudioDatabase', audioDatas: records(ids.tag) } }
