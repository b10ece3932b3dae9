// The records of the audio database. Every clip but the surf peaks at 0.8; the volumes keep the sum of a busy moment
// below full scale. Only the shortest sounds may overlap themselves.
local ids = import 'ids.libsonnet';

local sound(path, volume) = {
  tag: ids.tag(path),
  audioClip: 'sounds/' + ids.fileName(std.split(path, '/')[1]),
  ignoreCountLimit: false,
  changePitch: false,
  pitchResetTimer: 0,
  maxPitch: 0,
  pitchStep: 0,
  customVolume: true,
  volume: volume,
};
local overlapping = { ignoreCountLimit: true };
local rising(step, ceiling, resetSeconds) =
  { changePitch: true, pitchStep: step, maxPitch: ceiling, pitchResetTimer: resetSeconds };

[
  sound('SFX/Bubble Money', 0.45),
  sound('SFX/Button Click', 0.6) + overlapping,
  sound('SFX/Collect Resource', 0.5) + overlapping + rising(0.0625, 2, 0.7),
  sound('SFX/Drop Money', 0.38) + overlapping + rising(0.025, 1.5, 0.5),
  sound('SFX/Upgrade', 0.7),
  sound('SFX/Water Splash', 0.45),
  sound('SFX/Engine Sound', 0.3),
  // A whole pile of cash is picked up in one frame, and should ring once.
  sound('SFX/Cash Register', 0.45) + rising(0.125, 1.25, 0.9),
  // The surf is placed in space, so distance takes most of its volume; several places may share a loop.
  sound('SFX/Beach Waves 1', 1) + overlapping,
  sound('SFX/Beach Waves 2', 1) + overlapping,
  sound('SFX/Beach Waves 3', 1) + overlapping,
  sound('Music/Music 1', 0.35),
]
