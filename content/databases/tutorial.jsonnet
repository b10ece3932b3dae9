// The resort's first minutes as tutorial steps. Nothing walks them: the task list is what guides the player.
local ids = import 'ids.libsonnet';
local economy = import 'resort/economy.libsonnet';
local tag = ids.tag;

local items(kind, item, count) = { type: kind, itemTag: tag('Items/' + item), count: count };
local building(kind, name) = { type: kind, buildingTag: tag('Buildings/' + name) };

local step(name, hint, completed, started=[], revert=[]) = {
  stepTag: tag('TutorialSteps/' + name),
  hintText: hint,
  showHintBackGraphic: true,
  startedConditions: started,
  completedConditions: completed,
  revertConditions: revert,
  analyticsName: ids.fileName(name),
};

local steps = [
  step('Describe Game Goal', 'Turn this sandbar into a resort!', [
    { type: 'WaitEventCondition', knEvent: ids.event('Tutorial/HintBackHidden') },
  ], started=[
    { type: 'WaitScreenStateCondition', knScreen: ids.screen('Screens/Game'), targetStates: ['Showing', 'Shown'] },
  ]) { showHintBack: true },
  step('Earn Money', 'Walk over the cash by the chest', [
    items('AddToItemCondition', 'Cash', economy.startBundles * economy.bundle),
  ], started=[
    items('WaitForItemsCondition', 'Cash', 1) { ignorePicked: false },
  ]),
  step('Unlock Lounger Zone', 'Stand on the square to build the counter', [
    building('BuildingUnlockedCondition', 'Main Issue Zone'),
  ], revert=[
    building('EnoughMoneyForUnlockCondition', 'Main Issue Zone') { invertCondition: true },
  ]),
  step('Give Sunbed', 'Stand behind the counter to hand out a board', [
    { type: 'GiveItemCondition', itemTag: tag('Items/Surfboard') },
  ], started=[
    { type: 'GettingZoneQueueNotEmptyCondition', gettingZoneTag: tag('Queue/Main') },
  ]),
  step('Pickup Trash', 'Clean the changing room', [items('WaitForItemsInStackCondition', 'Trash', 1)]),
  step('Dump Trash', 'Take the trash to the bin', [items('ItemsDroppedCondition', 'Trash', 1)]),
  step('Upgrade Stack Capacity', 'Train at the gym hut to carry more', [
    {
      type: 'UpgradeCharacterParameterCondition',
      playerParameterTag: tag('Upgrade Parameters/Stack Capacity'),
      targetLevel: 1,
    },
  ]),
  step('Hire Loungers Cashier', 'Hire a cashier to serve while you are away', [
    { type: 'WorkerHiredCondition', workerTag: tag('Workers/Main Cashier') },
  ], started=[
    items('EarnItemsCondition', 'Cash', economy.purchases['Workers/Main Cashier'].price),
  ]),
];

{ 'tutorial.json': { type: 'TutorialDatabase', tutorialSteps: steps } }
