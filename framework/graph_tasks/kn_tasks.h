#pragma once

#include "framework/core/kn_context_root.h"
#include "framework/core/kn_inject.h"
#include "platform/graph/graph_task.h"
#include "platform/scene/scene_object.h"

namespace keelson {

// A graph task that injects itself when its graph first starts.
template <class Task>
class KNTask : public Task, public IKNInjectable {
 protected:
  // At the end of its injection.
  virtual void Init(IKNContainer& container) = 0;

 private:
  void OnInit() final { NotNull(KNContextRoot::Container()).Inject(this); }
  void InitFrom(IKNContainer* container) { Init(NotNull(container)); }

  KNInjectMethod _markInit{this, &KNTask::InitFrom};
};

using KNActionTask = KNTask<ActionTask>;
using KNConditionTask = KNTask<ConditionTask>;

// A task that works on its agent: the T on the object of its graph.
template <class Task, class T>
class KNAgentTask : public KNTask<Task> {
 protected:
  T& Agent() const { return NotNull(this->Object().template GetComponent<T>()); }
};

template <class T>
using KNActionTaskOf = KNAgentTask<ActionTask, T>;
template <class T>
using KNConditionTaskOf = KNAgentTask<ConditionTask, T>;

// A task that needs one service. Using that when it is not bound throws.
template <class Task, class T>
class KNServiceTask : public KNTask<Task> {
 protected:
  void Init(IKNContainer& container) override { _service = container.Resolve<T>(); }
  T& Service() const { return NotNull(_service); }

 private:
  T* _service = nullptr;
};

}  // namespace keelson
