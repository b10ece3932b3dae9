/*
 * Lets graphs load, unload and reload scenes, and wait for scenes to load, by way of the scenes
 * service. The actions hand the service a callback that ends them, so a graph stays on the action
 * until the service reports back. The conditions either listen to a signal from Init on or ask for
 * the scene's state in OnCheck.
 */
#include "framework/graph_tasks/scene_tasks.h"

#include "framework/graph_tasks/task_label.h"

namespace keelson {
namespace {

constexpr char kCategory[] = "Keelson/Scenes";

}  // namespace

TaskLabel LoadSceneActionTask::Label() const {
  return LabelAbout(_scene.Value(), "Load Scene", kCategory,
                    "<color=green>Load</color> <color=yellow>{0}</color> Scene");
}

void LoadSceneActionTask::OnExecute() { Service().LoadScene(_scene.Value(), SetActive.Value(), EndWhenLoaded()); }

TaskLabel UnloadSceneActionTask::Label() const {
  return LabelAbout(_scene.Value(), "Unload Scene", kCategory,
                    "<color=red>Unload</color> <color=yellow>{0}</color> Scene");
}

void UnloadSceneActionTask::OnExecute() { Service().UnloadScene(_scene.Value(), EndWhenUnloaded()); }

TaskLabel UnloadActiveSceneActionTask::Label() const {
  return {"Unload Active Scene", kCategory, "<color=red>Unload</color> <color=yellow>ACTIVE</color> Scene"};
}

void UnloadActiveSceneActionTask::OnExecute() {
  KNScene active;
  // No unload is requested on this path, so no callback would come to end the action.
  if (!Service().GetActiveScene(active)) return EndAction();
  Service().UnloadScene(active, EndWhenUnloaded());
}

TaskLabel ReloadSceneActionTask::Label() const {
  return {"Reload Active Scene", kCategory, "<color=green>Reload</color> <color=yellow>Active</color> Scene"};
}

void ReloadSceneActionTask::OnExecute() {
  KNScene active;
  Service().GetActiveScene(active);
  Service().ReloadScene(active, std::nullopt, EndWhenLoaded());
}

TaskLabel LoadSceneConditionTask::Label() const {
  return LabelAbout(Scene.Value(), "Load Scene", kCategory, "Load {0} Scene");
}

void LoadSceneConditionTask::Init(IKNContainer& container) {
  // The service is used only to subscribe, so this task keeps no pointer to it and derives from
  // the plain KNConditionTask.
  NotNull(container.Resolve<IKNScenesService>()).OnSceneLoad.Add(this, [this](KNScene loading) {
    // The parameter is read at each signal, so a scene set after Init counts too.
    if (Scene.Value().IsNone() || Scene.Value() == loading) YieldReturn(true);
  });
}

TaskLabel LoadedSceneConditionTask::Label() const {
  return LabelAbout(Scene.Value(), "Loaded Scene", kCategory, "Loaded {0} Scene");
}

void LoadedSceneConditionTask::Init(IKNContainer& container) {
  KNServiceTask::Init(container);
  // Whether to listen is decided once, here. A task that names a scene adds no listener and relies
  // on OnCheck.
  if (Scene.Value().IsNone()) Service().OnSceneLoaded.Add(this, [this](KNScene) { YieldReturn(true); });
}

// None names no scene to ask about; that case is answered by the listener from Init.
bool LoadedSceneConditionTask::OnCheck() { return !Scene.Value().IsNone() && Service().IsLoaded(Scene.Value()); }

}  // namespace keelson
