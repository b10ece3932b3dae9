#pragma once

#include <optional>

#include "framework/core/kn_inject.h"
#include "framework/scenes/kn_scenes_database.h"
#include "platform/core/signal.h"
#include "platform/scene/scenes.h"

namespace keelson {

// Loads and unloads scenes additively, by identifier. An operation returns at once; on a scene that the database does
// not list, or that is not loaded, it does nothing and never calls back.
class IKNScenesService : public IKNService {
 public:
  using LoadCallback = std::optional<Callback<Handle<Scene>>>;
  using UnloadCallback = std::optional<Callback<>>;

  Signal<KNScene> OnSceneLoad;  // a load starts
  Signal<KNScene> OnSceneUnload;
  Signal<KNScene> OnSceneLoaded;  // after the callback
  Signal<KNScene> OnSceneUnloaded;

  // Unloading counts too.
  virtual bool IsLoading(KNScene scene) const = 0;
  virtual bool IsLoading() const = 0;
  virtual bool IsLoaded(KNScene scene) const = 0;
  virtual std::vector<KNScene> GetKNScenes(KNScenesGroup group) const = 0;
  // False, with a fresh identifier, when the active scene was not loaded through this service.
  virtual bool GetActiveScene(KNScene& scene) const = 0;
  virtual Handle<Scene> GetScene(KNScene scene) const = 0;

  virtual void LoadScene(KNScene scene, bool setActive, LoadCallback loaded) = 0;
  virtual void UnloadScene(KNScene scene, UnloadCallback unloaded) = 0;
  // The new instance is made active if the old one was.
  virtual void ReloadScene(KNScene scene, UnloadCallback unloaded, LoadCallback loaded) = 0;
};

class KNScenesService final : public IKNScenesService {
 public:
  void Init(KNScenesDatabase* database);

  bool IsLoading(KNScene scene) const override;
  bool IsLoading() const override { return !_loadingScenes.empty(); }
  bool IsLoaded(KNScene scene) const override { return _loadedScenes.Contains(scene); }
  std::vector<KNScene> GetKNScenes(KNScenesGroup group) const override;
  bool GetActiveScene(KNScene& scene) const override;
  Handle<Scene> GetScene(KNScene scene) const override;

  void LoadScene(KNScene scene, bool setActive, LoadCallback loaded) override { Load(scene, setActive, loaded); }
  void UnloadScene(KNScene scene, UnloadCallback unloaded) override { Unload(scene, unloaded); }
  void ReloadScene(KNScene scene, UnloadCallback unloaded, LoadCallback loaded) override {
    Reload(scene, unloaded, loaded);
  }

 private:
  Async Load(KNScene scene, bool setActive, LoadCallback loaded);
  Async Unload(KNScene scene, UnloadCallback unloaded);
  Async Reload(KNScene scene, UnloadCallback unloaded, LoadCallback loaded);
  void EndOperation(KNScene scene);

  std::vector<KNScene> _loadingScenes;  // once for each operation under way
  OrderedMap<KNScene, std::string> _availableScenes;
  OrderedMap<KNScene, Handle<Scene>> _loadedScenes;
  OrderedMap<Handle<Scene>, KNScene> _sceneToKNScene;
  OrderedMap<KNScenesGroup, std::vector<KNScene>> _scenesMap;
  KNInjectMethod _markInit{this, &KNScenesService::Init};
};

}  // namespace keelson
