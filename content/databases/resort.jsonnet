// The game's databases for the resort. The numbers are in lib/resort/economy.libsonnet.
local ids = import 'ids.libsonnet';
local o = import 'objects.libsonnet';
local economy = import 'resort/economy.libsonnet';
local tasks = import 'resort/tasks.libsonnet';
local tag = ids.tag;

local cash(count) = { costTag: tag('Items/Cash'), count: count };

local purchases(group) = [
  { tag: tag(key), cost: [cash(economy.purchases[key].price)], paid: [cash(0)], analyticsName: key }
  for key in std.objectFields(economy.purchases)
  if std.startsWith(key, group + '/')
];

local product(item, icon, bundles) =
  { tag: tag('Items/' + item), prototype: ids.prototype('Items/' + item), icon: 'icons/' + icon, cost: cash(bundles) };

local bubble(item, icon) = { itemTag: tag(item), hasItemIcon: 'icons/' + icon, hasNotItemIcon: 'icons/cry' };

local parameter(entry, name, icon, ladder) = {
  parameterName: name,
  analyticsName: entry,
  parameterTag: tag('Upgrade Parameters/' + entry),
  parameterIcon: 'icons/' + icon,
  upgradesData: ladder,
};

local step(kind, fields={}) = [{ type: kind } + fields];
local joinQueue(queue) = step('GoToQueueAction', { queueTag: tag('Queue/' + queue) });
local waitInQueue(queue) = joinQueue(queue) + step('WaitForLeavingQueueAction', { queueTag: tag('Queue/' + queue) });
local beServed(queue, item) = joinQueue(queue) + step('WaitForTheItemAction', { itemTag: tag('Items/' + item) });
local change = waitInQueue('Changing Rooms') + step('GoToChangingRoomAction') + step('WaitForClothesChangedAction');
local leave = step('LeaveAction');
local drinkOrLeave = step('GoToBarAction', { goToBarChance: economy.barChance }) + leave;

local activity(name, buildings, steps) = {
  activityTag: tag('Activities/' + name),
  mainActivity: name != 'Bar',
  unlockAfterTask: tasks.indexOf('first sale'),
  checkBuildings: [tag('Buildings/' + building) for building in buildings],
  activityActions: steps,
};

o.files({
  activities: {
    type: 'ActivitiesDatabase',
    activitiesData: [
      activity(
        'Surfing',
        ['Main Issue Zone', 'Changing Room 1', 'Surf Point 1', 'Surfboard Generator'],
        beServed('Main', 'Surfboard') + change + waitInQueue('Surf Area')
        + step('GoToSurfboardAreaAction', { allowTutorialBuyerToSurfAfterTaskIndex: tasks.indexOf('open') })
        + step('GoToSelectedWaveAction') + step('GoToExitOfSurfboardAreaAction', { checkDistance: 0.3 }) + drinkOrLeave
      ),
      activity(
        'Water Skiing',
        ['Main Issue Zone', 'Changing Room 1', 'Water Ski Point 1', 'Water Ski Generator'],
        beServed('Main', 'Water Skis') + change + waitInQueue('Skiing Area')
        + step('GoToWaterSkiPointAction') + step('WaitForWaterSkiEndsAction') + drinkOrLeave
      ),
      activity(
        'Jet Skiing',
        ['Jet Ski Rent Zone', 'Jet Ski 1'],
        waitInQueue('Jet Ski') + waitInQueue('Ride Jet Ski')
        + step('GoToJetSkiAction') + step('WaitForJetSkiRidingEnds') + drinkOrLeave
      ),
      activity('Bar', ['Bar', 'Bar Food Generator'], beServed('Bar', 'Bar Food') + leave),
    ],
  },
  bubbles: {
    type: 'BubblesDatabase',
    bubblesData: [
      bubble('Items/Surfboard', 'surfboard'),
      bubble('Items/Water Skis', 'water_skis'),
      bubble('Items/Bar Food', 'drink'),
      bubble('Buildings/Jet Ski', 'jet_ski'),
    ],
  },
  buildings: { type: 'BuildingsDatabase', buildingsData: purchases('Buildings') },
  workers: { type: 'WorkersDatabase', workersData: purchases('Workers') },
  game_settings: {
    type: 'GameSettingsDatabase',
    buyerSettings: {
      maxBuyerCount: economy.buyers.most,
      minSpawnTime: economy.buyers.secondsBetween[0],
      maxSpawnTime: economy.buyers.secondsBetween[1],
    },
  },
  items: {
    type: 'ItemsDatabase',
    items: [{
      type: 'ValueItem',
      itemTag: tag('Items/Cash'),
      prototype: ids.prototype('Items/Cash'),
      isUnlock: true,
      icon: 'icons/cash',
    }],
  },
  products: {
    type: 'ProductsDatabase',
    products: [
      product('Surfboard', 'surfboard', economy.bundlesPaid.surfboard),
      product('Water Skis', 'water_skis', economy.bundlesPaid.waterSkis),
      product('Bar Food', 'drink', economy.bundlesPaid.drink),
      // These two are generated, but never sold.
      product('Bar Barrel', 'barrel', 0),
      product('Cash', 'cash', 0),
    ],
  },
  player_parameters: {
    type: 'PlayerParametersDatabase',
    parameters: [
      parameter('Move Speed', 'Speed', 'speed', economy.player.speed),
      parameter('Stack Capacity', 'Capacity', 'capacity', economy.player.capacity),
    ],
  },
  worker_parameters: {
    type: 'WorkerParametersDatabase',
    parameters: [
      parameter('Employee', 'Assistants', 'assistant', economy.staff.assistants),
      parameter('Move Speed', 'Speed', 'speed', economy.staff.speed),
      parameter('Stack Capacity', 'Capacity', 'capacity', economy.staff.capacity),
    ],
  },
  tasks: { type: 'TaskDatabase', taskData: [{ tasks: tasks.list }] },
})
