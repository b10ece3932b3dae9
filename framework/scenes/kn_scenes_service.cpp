/*
 * Runs scene loads and unloads as coroutines and keeps the two maps that tie identifiers to scene
 * instances. Init fills the known scenes and groups; Load and Unload change the loaded maps only
 * once the platform's operation is done. Until then the scene stands in _loadingScenes, which both
 * kinds of operation share. Each ends in the same order: records, callback, signal, so listeners
 * find the new state in place.
 */
#include "framework/scenes/kn_scenes_service.h"

#include <algorithm>

namespace keelson {

void KNScenesService::Init(KNScenesDatabase* database) {
  for (const auto& group : NotNull(database).Groups()) {
    std::vector<KNScene> scenes;
    for (const auto& entry : group.Scenes()) {
      scenes.push_back(KNScene::FromContainer(entry));
      // An identifier listed twice keeps the path of its later entry.
      _availableScenes[scenes.back()] = entry.Scene().ScenePath();
    }
    _scenesMap[KNScenesGroup::FromContainer(group)] = std::move(scenes);
  }
}

bool KNScenesService::IsLoading(KNScene scene) const {
  return std::find(_loadingScenes.begin(), _loadingScenes.end(), scene) != _loadingScenes.end();
}

std::vector<KNScene> KNScenesService::GetKNScenes(KNScenesGroup group) const {
  const auto* scenes = _scenesMap.Find(group);
  return scenes ? *scenes : std::vector<KNScene>();
}

bool KNScenesService::GetActiveScene(KNScene& scene) const {
  const KNScene* active = _sceneToKNScene.Find(Scenes::Active());
  scene = active ? *active : KNScene::Fresh();
  return active != nullptr;
}

Handle<Scene> KNScenesService::GetScene(KNScene scene) const {
  const Handle<Scene>* instance = _loadedScenes.Find(scene);
  return instance ? *instance : nullptr;
}

Async KNScenesService::Load(KNScene scene, bool setActive, LoadCallback loaded) {
  if (!_availableScenes.Contains(scene)) co_return;
  const std::string path = _availableScenes[scene];
  _loadingScenes.push_back(scene);
  OnSceneLoad(scene);
  const Async operation = Scenes::LoadAsync(path);
  co_await WaitUntil([&operation] { return operation.IsDone(); });

  const Handle<Scene> instance = Scenes::FindByPath(path);
  EndOperation(scene);
  _loadedScenes[scene] = instance;
  _sceneToKNScene[instance] = scene;
  if (setActive) Scenes::SetActive(instance);
  if (loaded) (*loaded)(instance);
  OnSceneLoaded(scene);
}

Async KNScenesService::Unload(KNScene scene, UnloadCallback unloaded) {
  if (!IsLoaded(scene)) co_return;
  // Taken before the scene goes, because it is the key that clears _sceneToKNScene afterwards.
  const Handle<Scene> instance = GetScene(scene);
  _loadingScenes.push_back(scene);
  OnSceneUnload(scene);
  const Async operation = Scenes::UnloadAsync(instance);
  co_await WaitUntil([&operation] { return operation.IsDone(); });

  EndOperation(scene);
  _loadedScenes.Remove(scene);
  _sceneToKNScene.Remove(instance);
  if (unloaded) (*unloaded)();
  OnSceneUnloaded(scene);
}

Async KNScenesService::Reload(KNScene scene, UnloadCallback unloaded, LoadCallback loaded) {
  KNScene active;
  // Asked before Unload, which removes the entry that GetActiveScene looks up.
  const bool wasActive = GetActiveScene(active) && active == scene;
  if (!IsLoaded(scene)) co_return;
  co_await Unload(scene, unloaded);
  co_await Load(scene, wasActive, loaded);
}

void KNScenesService::EndOperation(KNScene scene) {
  // Erases one entry only, so a scene with two operations under way counts as loading until both
  // end. The scene must be in the list, which holds because each caller has pushed it first.
  _loadingScenes.erase(std::find(_loadingScenes.begin(), _loadingScenes.end(), scene));
}

}  // namespace keelson
