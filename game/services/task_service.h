#pragma once

#include <vector>

#include "framework/pools/kn_pools_service.h"
#include "game/services/buildings_service.h"
#include "game/services/tasks/task_database.h"
#include "game/services/workers_service.h"
#include "platform/async/async.h"

namespace sandbar {

// A place in the task list. Both are -1 once every task is done.
struct TaskPosition {
  int level = 0;
  int index = 0;

  bool operator==(const TaskPosition&) const = default;
};

// The saved count of one task.
struct TaskValue {
  int Level = 0;
  int Index = 0;
  float Value = 0;
  FIELDS(Level, Index, Value)
};

struct TaskContainer {
  int CurrentLevel = 0;
  int CurrentIndex = 0;
  std::vector<TaskValue> CurrentValue;
  FIELDS(CurrentLevel, CurrentIndex, CurrentValue)
};

// The list of goals, of which one is current. When that completes, its rewards are granted and the next one starts.
class TaskService final : public IKNService {
 public:
  static constexpr TaskPosition kFinished{-1, -1};

  // What a listener throws is logged, and does not hold the list up.
  Signal<> OnTaskChange;
  Signal<TaskRewards> OnTaskReward;  // after the wallet has them, and before the list moves on

  Signal<> OnTaskComplete;  // other listeners find the list at the next task already
  Signal<> OnTaskUpdate;

  void Init(IKNContainer* container);
  void SaveData();

  TaskPosition GetCurrentTaskIndex() const { return {_container.CurrentLevel, _container.CurrentIndex}; }
  bool HasTask() const { return GetCurrentTaskIndex() != kFinished; }
  // Null when there is none.
  ITask* GetTask(int level, int index) const;
  ITask* GetCurrentTask() const { return GetTask(_container.CurrentLevel, _container.CurrentIndex); }
  // Of the current level; 0 once the list is finished.
  int GetTaskCount() const { return TaskCountOf(_container.CurrentLevel); }

  // The gate of content that opens at a task. A finished list has reached every gate.
  bool HasReached(int taskIndex) const { return !HasTask() || _container.CurrentIndex >= taskIndex; }
  // The same gate where it holds only in the first level of tasks.
  bool IsEarlyLocked(int taskIndex) const { return _container.CurrentLevel == 0 && !HasReached(taskIndex); }

  // These need a current task.
  const std::string& GetTitle() const { return Current().GetTitle(); }
  const std::string& GetDescription() const { return Current().GetDescription(); }
  const Asset<Sprite>& GetIcon() const { return Current().GetIcon(); }
  KNTag GetTargetTag() const { return Current().GetTargetTag(); }
  float GetCurrentValue() const { return Current().GetCurrentValue(); }
  float GetTargetValue() const { return Current().GetTargetValue(); }
  bool IsComplete() const { return Current().IsComplete(); }
  bool HasReward() const { return Current().HasReward(); }
  bool NeedAutofocusCamera() const { return Current().NeedAutofocusCamera(); }
  bool NeedArrowTargeting() const { return Current().NeedArrowTargeting(); }
  // Also moves on to the next task.
  void GrantReward();

  // Forgets the position and the saved counts, but not the counts that the tasks hold.
  void ResetTaskProgress();

 private:
  ITask& Current() const { return NotNull(GetCurrentTask()); }
  int LevelCount() const { return static_cast<int>(_database->Levels().size()); }
  int TaskCountOf(int level) const;
  TaskPosition NearestValid(TaskPosition position) const;
  void MoveTo(TaskPosition position);
  // Adds an entry when there is none.
  float& SavedValue(TaskPosition position);

  void LoadData(IKNContainer& container);
  Async StartWhenReady();
  void StartTask();
  void OnTaskUpdateCalled();
  void OnTaskCompleteCalled();
  void FindNextTask();

  KNInject<TaskDatabase> _database{this};
  KNInject<SaveService> _saveService{this};
  KNInject<BuildingsService> _buildingsService{this};
  KNInject<WorkersService> _workersService{this};
  KNInject<IKNPoolsService> _poolsService{this};
  KNInjectMethod _markInit{this, &TaskService::Init};
  TaskContainer _container;
  const ITask* _startedTask = nullptr;
};

}  // namespace sandbar
