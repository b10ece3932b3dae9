/*
 * Decides when the conditions of tutorial steps are met. Some listen for an event and record what
 * they see in _currentCount; others ask a service or scan the world at each check. The first check
 * initialises a condition and starts its listening, and Reset ends that and clears the count.
 * Conditions that read current state can therefore be met by earlier progress, while those that
 * listen know only what happens after they start.
 */
#include "game/presentation/guidance/tutorial_conditions.h"

#include "framework/ecs/components.h"
#include "game/features/buyer/components.h"
#include "game/features/destroy/components.h"
#include "game/features/player/components.h"
#include "game/features/queue/components.h"
#include "game/features/stack/components.h"
#include "game/services/buildings_service.h"
#include "game/services/item_service.h"
#include "game/services/player_parameters_service.h"
#include "game/services/workers_service.h"
#include "platform/ecs/filter.h"

namespace sandbar {

using KNExtensions::HasTag;

bool TutorialStepCondition::CheckCondition(World& world, IKNContainer& container) {
  if (!_init) Init(world, container);
  return IsMet();
}

// World and container must be set before Subscribe, because Listen finds the event service through
// the container.
void TutorialStepCondition::Init(World& world, IKNContainer& container) {
  _world = world;
  _container = container;
  Subscribe();
  _init = true;
}

// The next check after this initialises again, with whichever world and container it is given.
void TutorialStepCondition::Reset() {
  _subscription.End();
  _world = nullptr;
  _container = nullptr;
  _currentCount = 0;
  _init = false;
}

std::string ItemCountCondition::Label(std::string_view format) const {
  // The pattern is a run-time value, so a malformed one throws when the name is asked for instead
  // of failing to compile. "Earn {0} {1}" with a count of 5 and an item ending in Cash gives "Earn
  // 5 Cash".
  return fmt::format(fmt::runtime(format), count, LastSegment(itemTag));
}

std::string AddToItemCondition::GetConditionName() const { return Label("Add {0} {1} to Items"); }

void AddToItemCondition::Subscribe() {
  Listen(KNEvents::Tutorial__AddToItems, this, &AddToItemCondition::OnAddToItems);
}

void AddToItemCondition::OnAddToItems(KNEvent, KNTag item, int amount) {
  // Amounts add up across events, so 3 and then 2 meet a count of 5. Saturating keeps a large sum
  // at the limit of int instead of overflowing.
  if (HasTag(item, itemTag)) _currentCount = SaturatingAdd(_currentCount, amount);
}

std::string BuildingUnlockedCondition::GetConditionName() const {
  return fmt::format("Building '{}' unlocked", LastSegment(buildingTag));
}

bool BuildingUnlockedCondition::IsMet() { return Resolve<BuildingsService>().IsUnlock(buildingTag); }

std::string EarnItemsCondition::GetConditionName() const { return Label("Earn {0} {1}"); }

// Not latched: spending below the count makes the condition fail again.
bool EarnItemsCondition::IsMet() { return Resolve<ItemService>().Get(itemTag) >= count; }

std::string EnoughMoneyForUnlockCondition::GetConditionName() const {
  return fmt::format("{} money for unlock '{}'", invertCondition ? "Not enough" : "Enough", LastSegment(buildingTag));
}

bool EnoughMoneyForUnlockCondition::IsMet() {
  const auto& buildings = Resolve<BuildingsService>();
  // Only the unpaid part matters: a cost of 100 with 40 paid leaves 60 owed.
  const int owed = SaturatingSubtract(buildings.GetCosts(buildingTag), buildings.GetPaids(buildingTag));
  // The comparison with invertCondition flips the result when that is set. With 60 owed, 60 in
  // cash meets the plain condition and fails the inverted one.
  return (Resolve<ItemService>().Get(KNTags::Items__Cash) >= owed) != invertCondition;
}

std::string GettingZoneQueueNotEmptyCondition::GetConditionName() const {
  return fmt::format("Getting zone {} not empty", LastSegment(gettingZoneTag));
}

bool GettingZoneQueueNotEmptyCondition::IsMet() {
  for (auto [entity, tags, zone] : Filter<TagRef, QueueZone>(GetWorld())) {
    // The check for an empty queue must come before front(), which is undefined on an empty
    // container.
    if (!HasTag(tags.tags, gettingZoneTag) || zone.Queue.empty()) continue;
    const Entity head = GetWorld().Unpack(zone.Queue.front());
    // A head that still has a MoveTarget is on its way and does not count yet. The count is set
    // and not cleared here, so the condition stays met even after the buyer leaves.
    if (head && !head.Has<MoveTarget>()) _currentCount = 1;
  }
  return _currentCount > 0;
}

std::string GiveItemCondition::GetConditionName() const { return "Give " + LastSegment(itemTag); }

void GiveItemCondition::Subscribe() { Listen(KNEvents::Game__Item_Issued, this, &GiveItemCondition::OnItemIssued); }

// The zone that issued the item is ignored, and one matching item is enough.
void GiveItemCondition::OnItemIssued(KNEvent, KNTag, KNTag item) {
  if (HasTag(item, itemTag)) _currentCount = 1;
}

std::string ItemsDroppedCondition::GetConditionName() const { return Label("{0} {1} dropped"); }

void ItemsDroppedCondition::Subscribe() {
  Listen(KNEvents::Game__Item_Dropped, this, &ItemsDroppedCondition::OnItemDropped);
}

void ItemsDroppedCondition::OnItemDropped(KNEvent, KNTag item) {
  // Each event stands for one item.
  if (HasTag(item, itemTag)) _currentCount = SaturatingAdd(_currentCount, 1);
}

std::string UpgradeCharacterParameterCondition::GetConditionName() const {
  return fmt::format("Parameter '{}' upgraded to {}", LastSegment(playerParameterTag), targetLevel);
}

bool UpgradeCharacterParameterCondition::IsMet() {
  // A level above the target also passes, so upgrades made before the first check count.
  return Resolve<PlayerParametersService>().GetCurrentUpgradeLevel(playerParameterTag) >= targetLevel;
}

std::string WaitEventCondition::GetConditionName() const {
  return fmt::format("Wait for {} recieved", knEvent._Name());
}

void WaitEventCondition::Subscribe() { Listen(knEvent, this, &WaitEventCondition::OnEvent); }

std::string WaitForItemsCondition::GetConditionName() const { return Label("Wait for {0} {1} exists"); }

bool WaitForItemsCondition::IsMet() {
  int found = 0;
  for (auto [item, tags] : Filter<TagRef, With<Spawned>, Without<NotPickable>>(GetWorld())) {
    // The bool adds 0 or 1. With ignorePicked set, items that have WasPickup are left out.
    found += HasTag(tags.tags, itemTag) && !(ignorePicked && item.Has<WasPickup>());
  }
  return found >= count;
}

std::string WaitForItemsInStackCondition::GetConditionName() const { return Label("Wait for {0} {1} in stack"); }

bool WaitForItemsInStackCondition::IsMet() {
  int found = 0;
  for (auto [item, tags, pickup] : Filter<TagRef, WasPickup, With<Spawned, InStack>>(GetWorld())) {
    const Entity carrier = GetWorld().Unpack(pickup.stackPackedEntity);
    // Being in a stack is not enough: the carrier must still exist and have both Stack and Player,
    // so items stacked elsewhere are not counted.
    found += carrier && carrier.Has<Stack>() && carrier.Has<Player>() && HasTag(tags.tags, itemTag);
  }
  return found >= count;
}

std::string WaitScreenStateCondition::GetConditionName() const {
  return fmt::format("Wait for {} in valid state", knScreen._Name());
}

bool WaitScreenStateCondition::IsMet() {
  // One matching state is enough, and an empty list is never met.
  return std::ranges::count(targetStates, Resolve<IKNUIService>().GetScreenState(knScreen)) > 0;
}

std::string WorkerHiredCondition::GetConditionName() const {
  return fmt::format("Worker '{}' hired", LastSegment(workerTag));
}

bool WorkerHiredCondition::IsMet() { return Resolve<WorkersService>().IsUnlock(workerTag); }

}  // namespace sandbar
