// The task list. Mind dead ends when changing it: a task that stocks a pile must come right after the purchase that
// makes stocking possible, before the player can have filled the pile.
local ids = import 'ids.libsonnet';
local economy = import 'resort/economy.libsonnet';
local goods = import 'resort/goods.libsonnet';
local tag = ids.tag;

local task(kind, icon, title, description, count, fields={}) = {
  type: kind,
  icon: icon,
  title: title,
  description: description,
  targetValue: count,
  needArrowTargeting: true,
  id:: null,  // lets the level refer to its place in the list
} + fields;

local named(id) = { id:: id };
local shown = { needAutofocusCamera: true };
local reward(cash) = { rewardData: [{ resourceType: tag('Items/Cash'), resourceCount: cash }] };

local build(what, description, verb='Build') =
  local key = 'Buildings/' + what;
  local title = verb + ': ' + goods[key].title;
  task('UnlockBuildingTask', goods[key].icon, title, description, 1, { targetAreaTag: tag(key) }) + named(key);
local hire(who, description) =
  local key = 'Workers/' + who;
  task('UnlockWorkerTask', goods[key].icon, 'Hire: ' + goods[key].title, description, 1, { targetWorkerTag: tag(key) })
  + named(key);
local collect(pile, cash, title, description) =
  task('CollectItemsFromStackTask', 'icons/cash', title, description, cash, {
    targetItemTag: tag('Items/Cash'),
    targetStackTag: tag('Stack/' + pile),
  });
local earn(cash, description) =
  task('CollectItemTask', 'icons/cash', 'Earn %d cash' % cash, description, cash, { targetItemTag: tag('Items/Cash') });
local stock(item, icon, count, source, pile, title, description) =
  task('TakeObjectsFromGeneratorTask', 'icons/' + icon, title, description, count, {
    targetItemTag: tag('Items/' + item),
    targetGeneratorTag: tag('Buildings/' + source),
    targetStackTag: tag('Stack/' + pile),
  });
local serve(item, icon, count, counter, title, description) =
  task('IssueItemTask', 'icons/' + icon, title, description, count, {
    targetItemTag: tag('Items/' + item),
    targetIssueZoneTag: tag('Buildings/' + counter),
  });
local upgrade(parameter, icon, title, description) =
  task('UpgradePlayerParameterTask', 'icons/' + icon, title, description, 1, {
    targetParameterTag: tag('Upgrade Parameters/' + parameter),
    targetParameterLevel: 1,
  });
local employ(count, title, description) =
  task('UnlockEmployeeTask', 'icons/assistant', title, description, 1, { targetParameterValue: count });

local list = [
  collect(
    'Start Cash Stack',
    economy.startBundles * economy.bundle,
    'Grab the treasure',
    'Walk over the cash by the chest'
  ),
  build('Main Issue Zone', 'Stand on the blue square to pay') + shown,
  build('Changing Room 1', 'Guests need somewhere to change') + shown,
  build('Surf Point 1', 'This is where they paddle out') + shown,
  build('Surfboard Generator', 'It never runs out of boards') + shown,
  stock(
    'Surfboard',
    'surfboard',
    3,
    'Surfboard Generator',
    'Surfboards Issue Zone',
    'Stock the counter',
    'Carry boards over from the rack'
  ),
  serve('Surfboard', 'surfboard', 1, 'Main Issue Zone', 'Serve your first guest', 'Stand behind the counter')
  + named('first sale'),
  collect(
    'Main Issue Zone Cash',
    economy.bundlesPaid.surfboard * economy.bundle,
    'Collect the takings',
    'They pile up beside the counter'
  ),
  task('CleanChangingRoomTask', 'icons/broom', 'Clean the room', 'Stand in front of it with empty hands', 1)
  + named('first cleaning'),
  task('DropResourcesToStackTask', 'icons/bin', 'Bin the trash', 'Stand still at the bin', 1, {
    targetItemTag: tag('Items/Trash'),
    targetStackTag: tag('Stack/Changing Room Trash'),
  }) + reward(50),

  serve('Surfboard', 'surfboard', 3, 'Main Issue Zone', 'Serve 3 surfers', 'Stock boards, keep the room clean')
  + named('open') + reward(50),
  build('Changing Room 2', 'More rooms bring more guests') + shown,
  build('Upgrade Player', 'Get stronger and faster') + shown,
  upgrade('Stack Capacity', 'capacity', 'Carry more', 'Buy the upgrade at the gym hut') + reward(50),
  build('Surf Point 2', 'Shorten the wait for a wave') + shown,
  upgrade('Move Speed', 'speed', 'Run faster', 'Buy the upgrade at the gym hut') + reward(100),
  hire('Main Cashier', 'Serves guests while you are away') + shown,
  build('Changing Room 3', 'More rooms bring more guests') + shown,
  build('Surf Point 3', 'Room for one more on every wave') + shown,
  build('Upgrade Workers', 'Hire and train your crew here') + shown,
  employ(1, 'Hire an assistant', 'Assistants clean and restock') + reward(200),

  build('Jet Ski Rent Zone', 'Thrill seekers pay well') + shown,
  build('Jet Ski 1', 'Something to rent out', 'Buy') + shown,
  task('RentTask', 'icons/jet_ski', 'Rent out a jet ski', 'Stand behind the rental counter', 1, {
    targetIssueZoneTag: tag('Buildings/Jet Ski Rent Zone'),
  }),
  task('CleanJetSkiTask', 'icons/broom', 'Clean the jet ski', 'It comes back covered in seaweed', 1) + reward(200),
  build('Jet Ski 2', 'Twice the rides, twice the tips', 'Buy') + shown,
  hire('Jet Ski Cashier', 'Rents out jet skis for you') + shown,
  employ(2, 'Hire a second assistant', 'At the staff hut') + shown + reward(300),

  build('Changing Room 4', 'Get ready for the water skiers') + shown,
  build('Water Ski Point 1', 'Tows skiers around the bay', 'Buy') + shown,
  build('Water Ski Generator', 'Skiers need skis') + shown,
  stock(
    'Water Skis',
    'water_skis',
    4,
    'Water Ski Generator',
    'Water Ski Issue Zone',
    'Stock water skis',
    'Carry skis over from the rack'
  ),
  serve('Water Skis', 'water_skis', 8, 'Main Issue Zone', 'Serve 8 water skiers', 'They queue at the main counter')
  + reward(500),
  build('Water Ski Point 2', 'The queue is growing', 'Buy') + shown,
  employ(3, 'Hire a third assistant', 'At the staff hut') + shown + reward(500),

  build('Bar', 'All that sport makes guests thirsty') + shown,
  build('Bar Food Generator', 'Fills barrels for the bar') + shown,
  stock(
    'Bar Barrel',
    'barrel',
    2,
    'Bar Food Generator',
    'Bar Issue Zone',
    'Stock the bar',
    'Carry barrels over from the press'
  ),
  serve('Bar Food', 'drink', 10, 'Bar', 'Pour 10 drinks', 'Stand behind the bar') + reward(800),
  hire('Bar Cashier', 'Pours drinks for you') + shown,
  hire('Porter', 'Keeps the bar stocked') + shown,
  employ(4, 'Complete the crew', 'Hire a fourth assistant') + shown,

  earn(5000, 'Collect the takings at every counter') + reward(2000),
  build('Boat', 'Sail away to a fresh beach', 'Buy') + shown,
];

{
  list: list,
  // The place of the task with this id, which for a purchase is its key; 0 when there is none.
  indexOf(id):: (std.find(id, [entry.id for entry in list]) + [0])[0],
}
