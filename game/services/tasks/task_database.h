#pragma once

#include <memory>
#include <vector>

#include "framework/core/kn_database.h"
#include "game/services/tasks/task.h"

namespace sandbar {

// The tasks of one level, in order.
struct TaskData : KNData {
  std::vector<std::unique_ptr<ITask>> tasks;
  FIELDS(tasks)

  void AfterRead(const Reader& reader) const { reader.Require(!tasks.empty(), "tasks", "a level needs a task"); }
};

class TaskDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Tasks Database"; }
  const std::vector<TaskData>& Levels() const { return taskData; }

  FIELDS(taskData)
  void AfterRead(const Reader& reader) const {
    // Tasks that are done already complete one inside the other, so their number bounds the depth of the stack.
    size_t count = 0;
    for (const TaskData& level : taskData) count += level.tasks.size();
    reader.Require(count <= 1000, "taskData", "there are more than 1000 tasks");
  }

 private:
  std::vector<TaskData> taskData;
};

}  // namespace sandbar
