// Every price, gain and duration of the resort. Prices are cash; what buyers pay and tip is counted in bundles.
local ladder(steps) = [{ price: step[0], value: step[1] } for step in steps];

{
  bundle: 10,  // cash
  startBundles: 20,  // exactly the first four purchases
  secondsPerWashedUpBundle: 10,  // the trickle that saves an empty wallet

  // A pay zone opens once `after` has been bought and its own task, if it has one, has come. That chain keeps the
  // first cash for the first purchases on the second beach too, where there are no tasks.
  purchases: {
    'Buildings/Main Issue Zone': { price: 50, after: [] },
    'Buildings/Changing Room 1': { price: 50, after: ['Buildings/Main Issue Zone'] },
    'Buildings/Surf Point 1': { price: 40, after: ['Buildings/Changing Room 1'] },
    'Buildings/Surfboard Generator': { price: 60, after: ['Buildings/Surf Point 1'] },
    'Buildings/Changing Room 2': { price: 150, after: ['Buildings/Surfboard Generator'] },
    'Buildings/Upgrade Player': { price: 150, after: ['Buildings/Changing Room 2'] },
    'Buildings/Surf Point 2': { price: 250, after: ['Buildings/Changing Room 2'] },
    'Workers/Main Cashier': { price: 350, after: ['Buildings/Surf Point 2'] },
    'Buildings/Changing Room 3': { price: 400, after: ['Workers/Main Cashier'] },
    'Buildings/Surf Point 3': { price: 500, after: ['Buildings/Changing Room 3'] },
    'Buildings/Upgrade Workers': { price: 500, after: ['Buildings/Changing Room 3'] },
    'Buildings/Jet Ski Rent Zone': { price: 700, after: ['Buildings/Surf Point 3'] },
    'Buildings/Jet Ski 1': { price: 500, after: ['Buildings/Jet Ski Rent Zone'] },
    'Buildings/Jet Ski 2': { price: 900, after: ['Buildings/Jet Ski 1'] },
    'Workers/Jet Ski Cashier': { price: 1200, after: ['Buildings/Jet Ski 2'] },
    'Buildings/Changing Room 4': { price: 1200, after: ['Workers/Jet Ski Cashier'] },
    'Buildings/Water Ski Point 1': { price: 1600, after: ['Buildings/Changing Room 4'] },
    'Buildings/Water Ski Generator': { price: 1200, after: ['Buildings/Water Ski Point 1'] },
    'Buildings/Water Ski Point 2': { price: 2500, after: ['Buildings/Water Ski Generator'] },
    'Buildings/Bar': { price: 4000, after: ['Buildings/Water Ski Point 2'] },
    'Buildings/Bar Food Generator': { price: 3000, after: ['Buildings/Bar'] },
    'Workers/Bar Cashier': { price: 4500, after: ['Buildings/Bar Food Generator'] },
    'Workers/Porter': { price: 5000, after: ['Workers/Bar Cashier'] },
    'Buildings/Boat': { price: 12000, after: ['Workers/Porter'] },
    // No task asks for these.
    'Buildings/Jet Ski 3': { price: 1500, after: ['Workers/Jet Ski Cashier'] },
    'Buildings/Changing Room 5': { price: 1500, after: ['Buildings/Water Ski Generator'] },
    'Buildings/Changing Room 6': { price: 2000, after: ['Buildings/Changing Room 5'] },
    'Buildings/Water Ski Point 3': { price: 2500, after: ['Buildings/Water Ski Point 2'] },
  },

  bundlesPaid: { surfboard: 3, waterSkis: 12, jetSki: 8, drink: 8 },
  bundlesTipped: { room: 1, surf: 1, waterSki: 5, jetSki: 3 },
  barChance: 0.6,
  drinksPerBarrel: 6,

  seconds: { serving: 1.2, changing: 2.5, cleaningRoom: 1.2, cleaningJetSki: 1.6, pressingBarrel: 5 },
  room: { takings: 120, tips: 24, counterStock: 12, rackStock: 8, barrels: 4 },

  buyers: {
    most: 30,
    secondsBetween: [1.2, 2.2],
    speed: 2.8,
    // [purchase, the buyers that the gate then lets in at a time], read up to the first that is not bought.
    mainGate: [
      ['Buildings/Main Issue Zone', 3],
      ['Buildings/Changing Room 2', 5],
      ['Buildings/Surf Point 2', 7],
      ['Buildings/Changing Room 3', 9],
      ['Buildings/Surf Point 3', 11],
      ['Buildings/Changing Room 4', 13],
      ['Buildings/Water Ski Generator', 16],
      ['Buildings/Water Ski Point 2', 20],
      ['Buildings/Bar', 24],
    ],
    jetSkiGate: [['Buildings/Jet Ski 1', 3], ['Buildings/Jet Ski 2', 5], ['Buildings/Jet Ski 3', 7]],
  },

  // [price, value], from the step that is owned at the start.
  player: {
    speed: ladder([[0, 5], [150, 5.5], [400, 6], [1000, 6.5], [2000, 7]]),
    capacity: ladder([[0, 3], [100, 5], [300, 7], [800, 9], [1500, 12]]),
  },
  staff: {
    assistants: ladder([[0, 0], [500, 1], [1500, 2], [3000, 3], [6000, 4]]),
    speed: ladder([[0, 3], [400, 3.5], [1000, 4], [2000, 4.5]]),
    capacity: ladder([[0, 3], [400, 4], [1000, 5], [2000, 6]]),
  },
}
