/*
 * Ties kinds of tasks to what they count. Subscribe picks the event or signal, and the
 * UpdateAction methods here pass on to Count only what matches the tags of the task. The unlock
 * and upgrade kinds also ask in IsAlreadyMet whether the goal was reached before they subscribed.
 * UnlockTask and UpgradeTask work on whichever service a derived kind returns from Service.
 */
#include "game/services/tasks/task_kinds.h"

#include "game/services/buildings_service.h"
#include "game/services/item_service.h"
#include "game/services/player_parameters_service.h"
#include "game/services/worker_parameters_service.h"
#include "game/services/workers_service.h"

namespace sandbar {

KNTag CleanChangingRoomTask::GetTargetTag() const { return KNTags::Buildings__Changing_Room_1; }

void CleanChangingRoomTask::Subscribe() {
  Listen(KNEvents::Game__Changing_Room_Cleaned, &CleanChangingRoomTask::UpdateAction);
}

KNTag CleanJetSkiTask::GetTargetTag() const { return KNTags::Buildings__Jet_Ski_1; }

void CleanJetSkiTask::Subscribe() { Listen(KNEvents::Game__Jet_Ski_Cleaned, &CleanJetSkiTask::UpdateAction); }

void CollectItemsFromStackTask::Subscribe() {
  Listen(KNEvents::Game__Pick_Stack_Item, &CollectItemsFromStackTask::UpdateAction);
}

void CollectItemsFromStackTask::UpdateAction(KNEvent, KNTag stack, KNTag item, int count) {
  // A pick of 3 adds 3 when both tags match, and nothing when the stack or the item is another.
  if (stack == targetStackTag && item == targetItemTag) Count(count);
}

// OnItemUpdate would not do: Remove raises it too, with the amount unsigned by direction.
void CollectItemTask::Subscribe() { Listen(Resolve<ItemService>().OnItemAdd, &CollectItemTask::UpdateAction); }

void CollectItemTask::CheckContent() const {
  RequireKnown(Resolve<ItemService>().HasItem(targetItemTag), targetItemTag, "targetItemTag", Resolve<ItemsDatabase>());
}

void CollectItemTask::UpdateAction(KNTag item, int amount) {
  // ItemService::Add passes on amounts below 1 as well, and a negative one would lower the
  // progress.
  if (item == targetItemTag && amount >= 1) Count(amount);
}

void ItemDropTask::Subscribe() { Listen(KNEvents::Game__Item_Dropped, &ItemDropTask::UpdateAction); }

void ItemDropTask::UpdateAction(KNEvent, KNTag item) {
  if (item == targetItemTag) Count();
}

void IssueItemTask::Subscribe() { Listen(KNEvents::Game__Item_Issued, &IssueItemTask::UpdateAction); }

void IssueItemTask::UpdateAction(KNEvent, KNTag zone, KNTag item) {
  if (zone == targetIssueZoneTag && item == targetItemTag) Count();
}

void RentTask::Subscribe() { Listen(KNEvents::Game__Rent_Completed, &RentTask::UpdateAction); }

void RentTask::UpdateAction(KNEvent, KNTag zone) {
  if (zone == targetIssueZoneTag) Count();
}

void UnlockTask::Subscribe() { Listen(Service().OnUnlock, &UnlockTask::UpdateAction); }

// An unlock that came before Subscribe is not heard, so Start asks for it here.
bool UnlockTask::IsAlreadyMet() const { return Service().IsUnlock(GetTargetTag()); }

void UnlockTask::CheckContent() const {
  RequireKnown(Service().HasElement(GetTargetTag()), GetTargetTag(), TargetField(), Service().Database());
}

void UnlockTask::UpdateAction(KNTag unlocked) {
  if (unlocked == GetTargetTag()) Count();
}

UnlockablesService& UnlockBuildingTask::Service() const { return Resolve<BuildingsService>(); }

UnlockablesService& UnlockWorkerTask::Service() const { return Resolve<WorkersService>(); }

void UpgradeTask::Subscribe() { Listen(Service().ParameterUpgraded, &UpgradeTask::UpdateAction); }

// With a TargetLevel of 2, a parameter already at level 2 or above completes the task at Start,
// whatever was counted.
bool UpgradeTask::IsAlreadyMet() const { return Service().GetCurrentUpgradeLevel(GetParameterTag()) >= TargetLevel(); }

void UpgradeTask::CheckContent() const {
  // GetCurrentUpgradeLevel fails on a tag that is not held; checked at Init, the error names the
  // task and field instead.
  RequireKnown(Service().HasElement(GetParameterTag()), GetParameterTag(), ParameterField(), Service().Database());
}

// The new level is ignored and each signal counts one, so a jump from level 1 to 3 in one
// SetCurrentUpgradeLevel adds 1.
void UpgradeTask::UpdateAction(KNTag parameter, int) {
  if (parameter == GetParameterTag()) Count();
}

KNTag UnlockEmployeeTask::GetTargetTag() const { return KNTags::Buildings__Upgrade_Workers; }

// What is counted differs from what the arrows point at: the parameter here, a building in
// GetTargetTag.
KNTag UnlockEmployeeTask::GetParameterTag() const { return KNTags::Upgrade_Parameters__Employee; }

ParametersService& UnlockEmployeeTask::Service() const { return Resolve<WorkerParametersService>(); }

KNTag UpgradePlayerParameterTask::GetTargetTag() const { return KNTags::Buildings__Upgrade_Player; }

ParametersService& UpgradePlayerParameterTask::Service() const { return Resolve<PlayerParametersService>(); }

}  // namespace sandbar
