// Every name that content and code share, as [group, entries] in the order of the generated constants.
// After a change, run tools/generate-vocabulary.
local numbered(name, count) = ['%s %d' % [name, n] for n in std.range(1, count)];

{
  tags: [
    ['Player', ['Player']],
    ['Characters', ['Buyer']],
    [
      'Workers',
      ['Porter', 'Main Cashier', 'Jet Ski Cashier', 'Bar Cashier', 'Assistant', 'Changing Room Cleaner']
      + ['Jet Ski Cleaner'],
    ],
    [
      'Buildings',
      ['Bar', 'Upgrade Workers', 'Upgrade Player', 'Boat', 'Main Issue Zone', 'Jet Ski Rent Zone']
      + numbered('Changing Room', 6) + ['Changing Rooms Group']
      + numbered('Jet Ski', 3) + numbered('Surf Point', 3) + numbered('Water Ski Point', 3)
      + ['Surfboard Generator', 'Water Ski Generator', 'Bar Food Generator', 'Changing Room', 'Jet Ski'],
    ],
    ['Queue', ['Main', 'Jet Ski', 'Changing Rooms', 'Ride Jet Ski', 'Surf Area', 'Skiing Area', 'Bar']],
    ['Items', ['Cash', 'Bar Food', 'Lounger', 'Trash', 'Sea Item', 'Surfboard', 'Water Skis', 'Bar Barrel']],
    ['Upgrade Parameters', ['Move Speed', 'Stack Capacity', 'Employee']],
    [
      'TutorialSteps',
      ['Smooth Beach', 'Pickup Trash', 'Dump Trash', 'Pickup Money Recycler', 'Earn Money']
      + ['Unlock Character Upgrade', 'Upgrade Stack Capacity', 'Describe Game Goal', 'Unlock Lounger Zone']
      + ['Give Sunbed', 'Pick Up Sunbed', 'Return Sunbed', 'Unlock HR Zone', 'Hire Loungers Cashier']
      + ['Unlock Bar Zone', 'Give Customer Drink'],
    ],
    [
      'SFX',
      ['Bubble Money', 'Button Click', 'Collect Resource', 'Drop Money', 'Upgrade', 'Water Splash', 'Engine Sound']
      + ['Cash Register'] + numbered('Beach Waves', 3),
    ],
    ['Music', ['Music 1']],
    ['Activities', ['Surfing', 'Water Skiing', 'Jet Skiing', 'Bar']],
    [
      'Stack',
      ['Main Issue Zone Cash', 'Jet Ski Rent Zone Cash', 'Bar Issue Zone Cash', 'Start Cash Stack']
      + numbered('Surf Point Tips', 3) + numbered('Water Ski Point Tips', 3) + ['Changing Room Tips']
      + numbered('Jet Ski Tips', 3)
      + ['Changing Room Trash', 'Jet Ski Trash', 'Surfboards Issue Zone', 'Water Ski Issue Zone', 'Bar Issue Zone'],
    ],
    ['Spawn Point', ['Main', 'Jet Ski']],
  ],

  events: [
    [
      'UI',
      ['Show Upgrade Player Pop Up', 'Upgrade Player', 'Show Upgrade Workers Pop Up', 'Upgrade Worker']
      + ['Close Upgrade Player Pop Up', 'Close Upgrade Workers Pop Up'],
    ],
    ['Tutorial', ['ShowHint', 'HideHint', 'AddToItems', 'ShowVignette', 'HideVignette', 'HintBackHidden']],
    [
      'Game',
      ['ReloadLevel', 'Item Dropped', 'Changing Room Cleaned', 'Jet Ski Cleaned', 'Item Issued', 'Rent Completed']
      + ['Pick Stack Item', 'Focus Camera Target'],
    ],
  ],

  screens: [
    ['Screens', ['Loading', 'Game', 'Tutorial Hint']],
    ['PopUps', ['Upgrade Player', 'Upgrade Workers', 'Settings', 'Task']],
  ],

  buttons: [
    ['Screens/Game', ['Settings']],
    ['PopUps/Upgrade Player', ['Upgrade', 'Close']],
    ['PopUps/Upgrade Workers', ['Upgrade', 'Close']],
    ['PopUps/Settings', ['Music', 'Sound', 'Vibrations', 'Close']],
    ['PopUps/Task', ['Get Reward', 'Focus Camera']],
  ],

  toggles: [],

  prototypes: [
    ['Items', ['Cash', 'Bar Food', 'Surfboard', 'Water Skis', 'Bar Barrel']],
    ['Characters', ['Buyer']],
    [
      'Others',
      ['Left Footprint', 'Right Footprint', 'Max Indicator', 'Text Notification', 'Counter Notification']
      + ['Emoji Notification', 'Wave'],
    ],
    ['Trash', numbered('Trash', 9)],
    ['Workers', ['Assistant']],
    ['Tutorial', ['Mini Point Arrow']],
  ],

  scenes: [
    ['Levels', ['Level 1']],
    ['Global', ['Context', 'Loader']],
  ],
}
