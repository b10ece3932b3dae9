// An easy calypso of 32 bars: the tune on marimba, again on steel pan, a bridge, and the tune once more.
local play = import 'instruments.libsonnet';

local beat = 60 / 104;  // seconds

// The track loops: its last bar leads back into the first, and what rings on past its end is heard at its start. The
// game restarts it by a timer, a frame or two off its true end, so the seam falls a moment before a downbeat rather
// than on it.
local rest = 0.12;

// When the given eighth of a bar falls; the off-beats swing a little.
local time(bar, eighth) = rest + beat * (4 * bar + eighth / 2 + (eighth % 2) * 0.04);

local chords = {
  C: { bass: ['C3', 'G2'], strings: ['G3', 'C4', 'E4', 'G4'] },
  Dm: { bass: ['D3', 'A2'], strings: ['A3', 'C4', 'F4', 'A4'] },
  Em: { bass: ['E2', 'B2'], strings: ['G3', 'B3', 'E4', 'G4'] },
  F: { bass: ['F2', 'C3'], strings: ['A3', 'C4', 'F4', 'A4'] },
  G: { bass: ['G2', 'D3'], strings: ['G3', 'B3', 'D4', 'G4'] },
  Am: { bass: ['A2', 'E2'], strings: ['A3', 'C4', 'E4', 'A4'] },
};

// A bar is its chord, and the melody in eighths.
local opening = [
  ['C', 'E5 .  .  G5 .  E5 D5 C5'],
  ['Am', 'E5 .  .  C5 .  .  A4 . '],
  ['F', 'A4 .  C5 F5 .  E5 .  C5'],
  ['G', 'D5 .  .  .  .  .  G4 . '],
  ['C', 'E5 .  .  G5 .  E5 G5 A5'],
  ['Am', 'C6 .  .  A5 .  .  E5 . '],
];
local question = [
  ['Dm', 'F5 .  E5 D5 .  A4 .  C5'],
  ['G', 'D5 .  .  .  .  G4 A4 B4'],
];
local answer = [
  ['G', 'G5 .  F5 D5 .  B4 .  D5'],
  ['C', 'C5 .  .  .  .  .  .  . '],
];
// The last bar climbs back to the tune's first note.
local turnaround = [
  answer[0],
  ['C', 'C5 .  .  .  G4 .  C5 D5'],
];
local bridge = [
  ['F', '.  .  A5 .  G5 F5 .  A5'],
  ['G', 'G5 .  .  D5 .  .  .  . '],
  ['Em', '.  .  G5 .  E5 D5 .  G5'],
  ['Am', 'E5 .  .  C5 .  .  .  . '],
  ['Dm', '.  .  F5 .  E5 D5 .  F5'],
  ['Em', 'G5 .  .  E5 .  .  B5 . '],
  ['F', 'A5 .  .  F5 .  G5 .  A5'],
  ['G', 'G5 .  .  .  .  G4 B4 D5'],
];

local marimba(at, note, gain) = [play.marimba(at, note, 0.5 * gain) { pan: -0.2 }];
local steelPan(at, note, gain) = [play.steelPan(at, note, 0.36 * gain) { pan: 0.2 }];
local both(at, note, gain) =
  steelPan(at, note, 0.85 * gain) + marimba(at, note[0] + (std.parseInt(note[1]) - 1), 0.55 * gain);

local section(bars, lead, drums) =
  [{ chord: chords[bar[0]], melody: bar[1], lead: lead, drums: drums } for bar in bars];
local score = section(opening + question, marimba, false) + section(opening + answer, steelPan, true)
              + section(bridge, marimba, true) + section(opening + turnaround, both, true);
local last = std.length(score) - 1;

local melody(bar) =
  local notes = [note for note in std.split(score[bar].melody, ' ') if note != ''];
  std.flattenArrays([
    score[bar].lead(time(bar, eighth), notes[eighth], if eighth % 2 == 0 then 1 else 0.85)
    for eighth in std.range(0, 7)
    if notes[eighth] != '.'
  ]);

local strum(bar, eighth, gain, beats) = [
  play.pluck(time(bar, eighth) + 0.012 * i, score[bar].chord.strings[i], gain, beats * beat) { pan: 0.15 * i - 0.6 }
  for i in std.range(0, 3)
];

local bass(bar, eighth, degree, gain, beats) =
  [play.bass(time(bar, eighth), score[bar].chord.bass[degree], gain, beats * beat)];

local shaker(bar) = [
  play.shaker(time(bar, eighth), if eighth % 2 == 0 then 0.09 else 0.15) { pan: 0.55 }
  for eighth in std.range(0, 7)
];

local drums(bar) = [
  play.handDrum(time(bar, hit[0]), hit[1], hit[2]) { pan: 0.4 }
  for hit in [[2, 'C4', 0.1], [5, 'C4', 0.07], [6, 'G3', 0.14], [7, 'G3', 0.1]]
  if score[bar].drums
];

local groove(bar) =
  strum(bar, 0, 0.07, 0.9) + strum(bar, 2, 0.12, 0.5) + strum(bar, 3, 0.09, 0.9) + strum(bar, 5, 0.08, 0.5)
  + strum(bar, 6, 0.12, 0.9) + bass(bar, 0, 0, 0.3, 1.4) + bass(bar, 3, 0, 0.22, 0.5) + bass(bar, 4, 1, 0.26, 1.4)
  + shaker(bar) + drums(bar);

{
  seconds: 4 * beat * std.length(score),
  loop: true,
  stereo: true,
  peak: 0.8,
  reverb: 0.3,
  voices: std.flatMap(function(bar) melody(bar) + groove(bar), std.range(0, last)),
}
