/*
 * Walks a list of tasks with one current at a time, and saves the position and the counts. Init
 * loads both, then StartWhenReady holds the first start until three services are initialized. A
 * running task raises OnTaskUpdate, which saves its count, and OnTaskComplete, which grants the
 * reward, if any, and goes on to FindNextTask. That starts the next task, which may complete at
 * once and re-enter the same path before the first call returns.
 */
#include "game/services/task_service.h"

namespace sandbar {

namespace {

constexpr std::string_view kKey = "Tasks";

}  // namespace

void TaskService::Init(IKNContainer* container) {
  OnTaskUpdate.Add(this, &TaskService::OnTaskUpdateCalled);
  OnTaskComplete.Add(this, &TaskService::OnTaskCompleteCalled);
  LoadData(NotNull(container));
  StartWhenReady();
}

void TaskService::SaveData() { _saveService->Save(kKey, _container); }

ITask* TaskService::GetTask(int level, int index) const {
  return index >= 0 && index < TaskCountOf(level) ? _database->Levels()[level].tasks[index].get() : nullptr;
}

void TaskService::GrantReward() {
  // Saved apart, a kill between the reward and the new position would have the reward granted twice.
  const SaveService::Transaction transaction(*_saveService);
  Current().GrantReward();
  Guarded([this] { OnTaskReward(Current().GetRewardData()); });
  FindNextTask();
}

void TaskService::ResetTaskProgress() {
  _container = {};
  SaveData();
}

int TaskService::TaskCountOf(int level) const {
  return level >= 0 && level < LevelCount() ? static_cast<int>(_database->Levels()[level].tasks.size()) : 0;
}

// With levels of 3 and 2 tasks, {0, 9} becomes {0, 2} and {5, 0} becomes {1, 1}. The clamp needs
// at least one task in the level, which TaskData::AfterRead requires.
TaskPosition TaskService::NearestValid(TaskPosition position) const {
  const int lastLevel = LevelCount() - 1;
  if (position == kFinished || lastLevel < 0) return kFinished;
  if (position.level < 0) return {0, 0};
  if (position.level > lastLevel) return {lastLevel, TaskCountOf(lastLevel) - 1};
  return {position.level, std::clamp(position.index, 0, TaskCountOf(position.level) - 1)};
}

void TaskService::MoveTo(TaskPosition position) {
  _container.CurrentLevel = position.level;
  _container.CurrentIndex = position.index;
}

float& TaskService::SavedValue(TaskPosition position) {
  for (TaskValue& entry : _container.CurrentValue) {
    if (TaskPosition{entry.Level, entry.Index} == position) return entry.Value;
  }
  return _container.CurrentValue.emplace_back(position.level, position.index, 0.0f).Value;
}

void TaskService::LoadData(IKNContainer& container) {
  _container = _saveService->Load(kKey, TaskContainer());
  const TaskPosition valid = NearestValid(GetCurrentTaskIndex());
  // With an empty list a new game also goes from {0, 0} to kFinished; without a stored key that is
  // no damage.
  if (valid != GetCurrentTaskIndex() && _saveService->Has(kKey))
    _saveService->ReportDamage(kKey, "is outside the list");
  MoveTo(valid);
  for (int level = 0; level < LevelCount(); ++level) {
    for (int index = 0; index < TaskCountOf(level); ++index) {
      GetTask(level, index)->Init(container, SavedValue({level, index}));
    }
  }
}

Async TaskService::StartWhenReady() {
  co_await WaitUntil([this] {
    return _buildingsService->IsInitialized() && _workersService->IsInitialized() && _poolsService->IsInitialized();
  });
  StartTask();
}

void TaskService::StartTask() {
  // A view may have claimed a reward, and so started the next task, while the list was waiting for the level.
  ITask* task = GetCurrentTask();
  // _startedTask is set before Start runs, because Start may complete the task and come back here
  // for the next one.
  if (task && std::exchange(_startedTask, task) != task) task->Start();
}

void TaskService::OnTaskUpdateCalled() {
  SavedValue(GetCurrentTaskIndex()) = GetCurrentValue();
  SaveData();
}

void TaskService::OnTaskCompleteCalled() {
  // A goal met before its start reaches the target without an OnTaskUpdate, so the full count is
  // saved here.
  OnTaskUpdateCalled();
  HasReward() ? GrantReward() : FindNextTask();
}

void TaskService::FindNextTask() {
  const auto [level, index] = GetCurrentTaskIndex();
  if (index + 1 < GetTaskCount()) {
    MoveTo({level, index + 1});
  } else {
    MoveTo(level + 1 < LevelCount() ? TaskPosition{level + 1, 0} : kFinished);
  }
  // Comes after MoveTo, since it starts whatever is current. If that task completes at once, the
  // inner call moves further, and SaveData below writes the place finally reached.
  StartTask();
  Guarded(OnTaskChange);
  SaveData();
}

}  // namespace sandbar
