/*
 * Counts toward targetValue. Init takes the saved count and checks the tags, Start completes a met
 * goal or subscribes, and Count adds what an event brings until Complete ends the subscription and
 * tells TaskService.
 */
#include "game/services/tasks/task.h"

#include "game/services/item_service.h"
#include "game/services/task_service.h"

namespace sandbar {

void Task::Init(IKNContainer& container, float value) {
  _container = container;
  currentValue = std::clamp(TruncateToInt(value), 0, kGreatestCount);
  // An unknown reward item fails here, at load, and not when the player earns it.
  for (size_t i = 0; i < GetRewardData().size(); ++i) {
    const KNTag item = GetRewardData()[i].resourceType;
    RequireKnown(Resolve<ItemService>().HasItem(item), item, fmt::format("rewardData[{}].resourceType", i),
                 Resolve<ItemsDatabase>());
  }
  CheckContent();
}

void Task::Start() {
  if (IsAlreadyMet()) currentValue = targetValue;
  IsComplete() ? Complete() : Subscribe();
}

void Task::DoAction() {
  // Count(5) puts 5 in _pendingAmount; the exchange takes it and leaves 1, so a direct DoAction
  // adds one.
  currentValue = std::min(SaturatingAdd(currentValue, std::exchange(_pendingAmount, 1)), kGreatestCount);
  // A view that fails must not keep a full count from completing the task.
  Guarded(Resolve<TaskService>().OnTaskUpdate);
}

void Task::GrantReward() {
  for (const TaskRewardData& reward : GetRewardData()) {
    Resolve<ItemService>().Add(reward.resourceType, reward.resourceCount);
  }
}

void Task::Complete() {
  // Ended before the signal, whose handler grants rewards through ItemService::Add, which a task
  // that collects items would hear.
  _subscription.End();
  Resolve<TaskService>().OnTaskComplete();
}

void Task::AfterRead(const Reader& reader) const {
  reader.Require(targetValue >= 0 && targetValue <= kGreatestCount, "targetValue", "not from 0 to a billion");
}

void Task::Count(int amount) {
  if (IsComplete()) return;
  _pendingAmount = amount;
  DoAction();
  if (IsComplete()) Complete();
}

void Task::RequireKnown(bool isKnown, KNTag tag, std::string_view field, const KNDatabase& holder) const {
  if (isKnown) return;
  const std::string place = field.empty() ? "" : fmt::format(", field \"{}\"", field);
  throw ContentError(fmt::format("{}, task \"{}\"{}: {} has no entry for \"{}\"", Resolve<TaskDatabase>().Source(),
                                 title, place, holder.Source(), tag._Name()));
}

}  // namespace sandbar
