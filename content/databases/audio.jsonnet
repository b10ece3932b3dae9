local records = import 'audio_records.libsonnet';

{ 'audio.json': { type: 'AudioDatabase', audioDatas: records } }
