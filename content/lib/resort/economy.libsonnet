// Every price, gain and duration of the resort. Prices are cash; what buyers pay and tip is counted in bundles.
local ladder(steps) = [{ price: step[0], value: step[1] } for step in steps];

{
  bundle: 5,  // cash
  startBundles: 20,  // exactly the first four purchases
  secondsPerWashedUpBundle: 10,  // the trickle that saves an empty wallet

  // A pay zone opens once `after` has been bought and its own task, if it has one, has come. That chain keeps the
  // first cash for the first purchases on the second beach too, where there are no tasks.
  purchases: {
    'Buildings/Main Issue Zone': { price: 25, after: [] },
    'Buildings/Changing Room 1': { price: 25, after: ['Buildings/Main Issue Zone'] },
    'Buildings/Surf Point 1': { price: 20, after: ['Buildings/Changing Room 1'] },
    'Buildings/Surfboard Generator': { price: 30, after: ['Buildings/Surf Point 1'] },
    'Buildings/Changing Room 2': { price: 60, after: ['Buildings/Surfboard Generator'] },
    'Buildings/Upgrade Player': { price: 50, after: ['Buildings/Changing Room 2'] },
    'Buildings/Surf Point 2': { price: 100, after: ['Buildings/Changing Room 2'] },
    'Workers/Main Cashier': { price: 150, after: ['Buildings/Surf Point 2'] },
    'Buildings/Changing Room 3': { price: 180, after: ['Workers/Main Cashier'] },
    'Buildings/Surf Point 3': { price: 220, after: ['Buildings/Changing Room 3'] },
    'Buildings/Upgrade Workers': { price: 200, after: ['Buildings/Changing Room 3'] },
    'Buildings/Jet Ski Rent Zone': { price: 350, after: ['Buildings/Surf Point 3'] },
    'Buildings/Jet Ski 1': { price: 250, after: ['Buildings/Jet Ski Rent Zone'] },
    'Buildings/Jet Ski 2': { price: 400, after: ['Buildings/Jet Ski 1'] },
    'Workers/Jet Ski Cashier': { price: 500, after: ['Buildings/Jet Ski 2'] },
    'Buildings/Changing Room 4': { price: 500, after: ['Workers/Jet Ski Cashier'] },
    'Buildings/Water Ski Point 1': { price: 700, after: ['Buildings/Changing Room 4'] },
    'Buildings/Water Ski Generator': { price: 500, after: ['Buildings/Water Ski Point 1'] },
    'Buildings/Water Ski Point 2': { price: 900, after: ['Buildings/Water Ski Generator'] },
    'Buildings/Bar': { price: 1200, after: ['Buildings/Water Ski Point 2'] },
    'Buildings/Bar Food Generator': { price: 800, after: ['Buildings/Bar'] },
    'Workers/Bar Cashier': { price: 1200, after: ['Buildings/Bar Food Generator'] },
    'Workers/Porter': { price: 1400, after: ['Workers/Bar Cashier'] },
    'Buildings/Boat': { price: 3500, after: ['Workers/Porter'] },
    // No task asks for these.
    'Buildings/Jet Ski 3': { price: 600, after: ['Workers/Jet Ski Cashier'] },
    'Buildings/Changing Room 5': { price: 600, after: ['Buildings/Water Ski Generator'] },
    'Buildings/Changing Room 6': { price: 800, after: ['Buildings/Changing Room 5'] },
    'Buildings/Water Ski Point 3': { price: 1000, after: ['Buildings/Water Ski Point 2'] },
  },

  bundlesPaid: { surfboard: 4, waterSkis: 8, jetSki: 8, drink: 6 },
  bundlesTipped: { room: 1, surf: 2, waterSki: 4, jetSki: 3 },
  barChance: 0.6,
  drinksPerBarrel: 6,

  seconds: { serving: 1.2, changing: 2.5, cleaningRoom: 1.2, cleaningJetSki: 1.6, pressingBarrel: 5 },
  room: { takings: 120, tips: 24, counterStock: 12, rackStock: 8, barrels: 4 },

  buyers: {
    most: 30,
    secondsBetween: [2, 3.5],
    speed: 2.8,
    // [purchase, the buyers that the gate then lets in at a time], read up to the first that is not bought.
    mainGate: [
      ['Buildings/Main Issue Zone', 2],
      ['Buildings/Changing Room 2', 4],
      ['Buildings/Surf Point 2', 6],
      ['Buildings/Changing Room 3', 8],
      ['Buildings/Surf Point 3', 11],
      ['Buildings/Changing Room 4', 13],
      ['Buildings/Water Ski Generator', 16],
      ['Buildings/Water Ski Point 2', 20],
    ],
    jetSkiGate: [['Buildings/Jet Ski 1', 3], ['Buildings/Jet Ski 2', 5], ['Buildings/Jet Ski 3', 7]],
  },

  // [price, value], from the step that is owned at the start.
  player: {
    speed: ladder([[0, 5], [80, 5.5], [200, 6], [450, 6.5], [900, 7]]),
    capacity: ladder([[0, 3], [40, 5], [150, 7], [400, 9], [800, 12]]),
  },
  staff: {
    assistants: ladder([[0, 0], [200, 1], [600, 2], [1000, 3], [1500, 4]]),
    speed: ladder([[0, 3], [250, 3.5], [500, 4], [900, 4.5]]),
    capacity: ladder([[0, 3], [250, 4], [500, 5], [900, 6]]),
  },
}
