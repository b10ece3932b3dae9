#pragma once

#include "framework/graph_tasks/kn_tasks.h"
#include "framework/scenes/kn_scenes_service.h"

namespace keelson {

// These actions end when the scenes service calls back, which it never does for a scene that it cannot load or unload.
class SceneActionTask : public KNServiceTask<ActionTask, IKNScenesService> {
 protected:
  Callback<Handle<Scene>> EndWhenLoaded() {
    return {this, [this](Handle<Scene>) { EndAction(); }};
  }
  Callback<> EndWhenUnloaded() {
    return {this, [this] { EndAction(); }};
  }
};

class LoadSceneActionTask final : public SceneActionTask {
 public:
  TaskLabel Label() const override;
  FIELDS(_scene, SetActive)

 private:
  void OnExecute() override;

  GraphParameter<KNScene> _scene;
  GraphParameter<bool> SetActive;
};

class UnloadSceneActionTask final : public SceneActionTask {
 public:
  TaskLabel Label() const override;
  FIELDS(_scene)

 private:
  void OnExecute() override;

  GraphParameter<KNScene> _scene;
};

// Ends at once when the service did not load the active scene.
class UnloadActiveSceneActionTask final : public SceneActionTask {
 public:
  TaskLabel Label() const override;

 private:
  void OnExecute() override;
};

// Reloads the active scene.
class ReloadSceneActionTask final : public SceneActionTask {
 public:
  TaskLabel Label() const override;

 private:
  void OnExecute() override;
};

// Yields when its scene starts to load; with None, when any does.
class LoadSceneConditionTask final : public KNConditionTask {
 public:
  TaskLabel Label() const override;
  FIELDS(Scene)

 private:
  void Init(IKNContainer& container) override;
  bool OnCheck() override { return false; }

  GraphParameter<KNScene> Scene;
};

// Holds while its scene is loaded; with None, it yields when any has loaded.
class LoadedSceneConditionTask final : public KNServiceTask<ConditionTask, IKNScenesService> {
 public:
  TaskLabel Label() const override;
  FIELDS(Scene)

 private:
  void Init(IKNContainer& container) override;
  bool OnCheck() override;

  GraphParameter<KNScene> Scene;
};

}  // namespace keelson
