// The resort's colours. A colour is "#rrggbb" or "#rrggbbaa".
local channels(color) = [std.parseHex(color[i:i + 2]) for i in [1, 3, 5]];
local byte(value) =
  local whole = std.floor(std.max(0, std.min(255, value)) + 0.5), digits = '0123456789abcdef';
  digits[std.floor(whole / 16)] + digits[whole % 16];

{
  mix(from, to, t)::
    local a = channels(from), b = channels(to);
    '#' + std.join('', [byte(a[i] + (b[i] - a[i]) * t) for i in [0, 1, 2]]),
  lighter(color, t=0.25):: self.mix(color, '#ffffff', t),
  darker(color, t=0.2):: self.mix(color, '#3a2450', t),  // toward violet: shade that goes toward black looks dirty
  alpha(color, opacity):: color[0:7] + byte(opacity * 255),

  white: '#ffffff',
  cream: '#fff6e0',
  silver: '#cfd8e3',
  slate: '#6b7a90',
  ink: '#2b2d4a',

  red: '#f5484a',
  coral: '#ff7561',
  orange: '#ff9a2e',
  yellow: '#ffd43b',
  lime: '#a5dd45',
  green: '#45c35c',
  mint: '#6fe3c1',
  teal: '#14b8b0',
  sky: '#5ccbf7',
  blue: '#2f8cf0',
  navy: '#27468f',
  purple: '#9468ee',
  pink: '#ff7fb6',

  sand: '#fde3a7',
  paleSand: '#ffeec2',
  deepSand: '#f6d28e',
  wetSand: '#e3bd82',
  shallows: '#7debd9',
  lagoon: '#2ccfdc',
  sea: '#1aa5e6',
  deepSea: '#1a7fdc',

  paleWood: '#f0c48a',
  wood: '#d9995b',
  darkWood: '#9c6238',
  straw: '#f2c55c',
  rock: '#b9b2b8',
  grass: '#8ad457',
  leaf: '#4cc24f',
  darkLeaf: '#25a05a',
  cash: '#5ed35a',

  staff: self.teal,
  skins: ['#ffd2b0', '#f2b587', '#cf8f5f', '#96603f'],
}
