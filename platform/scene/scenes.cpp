/*
 * Keeps the list of loaded scenes and the lasting scene beside it, and puts off loads, unloads and
 * destructions to fixed points. LoadAsync and UnloadAsync only queue a function; FinishOperations
 * later runs it and completes the awaitable that the caller got. Objects to destroy wait in a list
 * of their own until DestroyThoseAskedFor. All of this state belongs to the engine and is reached
 * through PerEngine.
 */
#include "platform/scene/scenes.h"

#include <algorithm>

#include "platform/content/content_file.h"
#include "platform/core/per_engine.h"
#include "platform/scene/object_loader.h"

namespace platform {

Scene::~Scene() { Clear(); }

// Takes the last root again and again instead of iterating, as destruction changes the list. The
// loop ends only because DestroyNow takes the root out of _roots.
void Scene::Clear() {
  while (!_roots.empty()) _roots.back()->DestroyNow();
}

SceneObject* Scene::Find(const std::string& path) const {
  // The search starts at the first root and goes up one level, so "Door/Handle" becomes
  // "../Door/Handle" and its first name is matched among the roots.
  return _roots.empty() ? nullptr : _roots.front()->Find("../" + path);
}

void AssetReference::Read(const Reader& reader) {
  path = reader.IsNull() ? "" : reader.Text();
  // A null reference becomes an empty path, which is allowed and skips the check.
  if (RuntimeKeyIsValid()) RequireContentFile(reader, "", path + ".json", "there is no file " + path + ".json");
}

Async Scenes::LoadAsync(const std::string& path) {
  // The path is captured by value, because the caller's string may be gone by the next frame.
  return AtNextFrame([path] { Load(path); });
}

Async Scenes::UnloadAsync(Handle<Scene> scene) {
  return AtNextFrame([scene] { Unload(scene); });
}

Handle<Scene> Scenes::FindByPath(const std::string& path) {
  const auto& loaded = PerEngine<Scenes>()._loaded;
  // Load appends, so searching from the back meets the newest instance first.
  const auto found = std::find_if(loaded.rbegin(), loaded.rend(), [&](auto& scene) { return scene->Path() == path; });
  return found == loaded.rend() ? nullptr : found->get();
}

Handle<Scene> Scenes::Active() {
  const auto& scenes = PerEngine<Scenes>();
  return scenes._active || scenes._loaded.empty() ? scenes._active : scenes._loaded.front().get();
}

void Scenes::SetActive(Handle<Scene> scene) { PerEngine<Scenes>()._active = *scene; }

Scene& Scenes::Lasting() { return PerEngine<Scenes>()._lasting; }

void Scenes::ForEachObject(const std::function<void(SceneObject&)>& visit) {
  const auto visitScene = [&](const Scene& scene) {
    // The size is read anew for each root, so roots that the visitor appends are visited too.
    for (size_t i = 0; i < scene.Roots().size(); ++i) scene.Roots()[i]->ForEachInHierarchy(true, visit);
  };
  for (const auto& scene : PerEngine<Scenes>()._loaded) visitScene(*scene);
  visitScene(Lasting());
}

Async Scenes::AtNextFrame(std::function<void()> finish) {
  return PerEngine<Scenes>()._operations.emplace_back(std::move(finish), CompletionSource()).done.Awaitable();
}

void Scenes::FinishOperations() {
  // The list is swapped for an empty one first, so an operation queued by a running one waits for
  // the next call and does not disturb this loop.
  for (const Operation& operation : std::exchange(PerEngine<Scenes>()._operations, {})) {
    operation.finish();
    operation.done.Complete();
  }
}

void Scenes::Load(const std::string& path) {
  auto loading = std::make_unique<Scene>();
  Scene& scene = *loading;
  scene._path = path;
  {
    const Document document = Document::Load(path + ".json");
    const Reader root = document.Root();
    root.Without("name").Without("objects").ForEachField(
        [](auto, auto& value) { value.Fail("there is no such field"); });
    scene._name = root.Field("name").Text();
    ObjectLoader::LoadRoots(root.Field("objects"), scene);
  }
  // Joins the list only once its objects are built, so a file that fails leaves nothing behind,
  // but before any Wake, so hooks can already find the scene.
  PerEngine<Scenes>()._loaded.push_back(std::move(loading));

  // A hook may move a root elsewhere.
  std::vector<SceneObject*> roots;
  for (const auto& root : scene._roots) roots.push_back(root.get());
  for (SceneObject* root : roots) root->Wake();
}

void Scenes::Unload(Handle<Scene> scene) {
  if (!scene) return;
  // Objects are destroyed while the scene is still listed; its destructor then finds no roots
  // left.
  scene->Clear();
  std::erase_if(PerEngine<Scenes>()._loaded, [&](auto& loaded) { return loaded.get() == scene.Get(); });
}

void Scenes::UnloadAll() {
  auto& scenes = PerEngine<Scenes>();
  while (!scenes._loaded.empty()) Unload(scenes._loaded.back().get());
  scenes._lasting.Clear();
}

void Scenes::DestroyAtEndOfFrame(SceneObject& object) { PerEngine<Scenes>()._doomed.push_back(object); }

void Scenes::DestroyThoseAskedFor() {
  auto& doomed = PerEngine<Scenes>()._doomed;
  // The list grows when a destruction hook asks for more.
  for (size_t i = 0; i < doomed.size(); ++i) {
    // Null when the object is already gone, for instance because it was asked for twice.
    if (SceneObject* object = doomed[i].Get()) object->DestroyNow();
  }
  doomed.clear();
}

}  // namespace platform
