#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/async.h"
#include "platform/scene/scene_object.h"

namespace platform {

// One loaded instance of a scene file, which holds {"name", "objects": [...]}.
class Scene final : public Tracked {
 public:
  ~Scene() override;

  const std::string& Name() const { return _name; }
  const std::string& Path() const { return _path; }
  const SceneObject::List& Roots() const { return _roots; }
  // By the path of names from a root; null when it leads nowhere.
  SceneObject* Find(const std::string& path) const;

 private:
  friend class SceneObject;
  friend class Scenes;

  void Clear();

  std::string _name;
  std::string _path;
  SceneObject::List _roots;
};

// Names a scene file ("scenes/level_1") or a prototype file in content, which fails to load when there is none.
struct AssetReference {
  std::string path;

  bool RuntimeKeyIsValid() const { return !path.empty(); }
  void Read(const Reader& reader);
};

// The loaded scenes. Loads are additive; loads and unloads finish at the start of the next frame.
class Scenes {
 public:
  // A broken file is a ContentError, which leaves Engine::Frame.
  static Async LoadAsync(const std::string& path);
  static Async UnloadAsync(Handle<Scene> scene);

  // The newest instance; empty when there is none.
  static Handle<Scene> FindByPath(const std::string& path);
  // The oldest loaded scene, unless another has been chosen.
  static Handle<Scene> Active();
  static void SetActive(Handle<Scene> scene);
  // Holds the objects that code makes, and is never unloaded.
  static Scene& Lasting();

  // Visits every object of every scene, the inactive included.
  static void ForEachObject(const std::function<void(SceneObject&)>& visit);

  // The first component of this class, active or not.
  template <class T>
  static T* FindComponent() {
    T* found = nullptr;
    ForEachObject([&](SceneObject& object) { found = found ? found : object.GetComponent<T>(); });
    return found;
  }

 private:
  friend class Engine;
  friend class PrototypeReference;
  friend class SceneObject;

  struct Operation {
    std::function<void()> finish;
    CompletionSource done;
  };

  static Async AtNextFrame(std::function<void()> finish);
  static void FinishOperations();
  static void Load(const std::string& path);
  static void Unload(Handle<Scene> scene);
  static void UnloadAll();
  static void DestroyAtEndOfFrame(SceneObject& object);
  static void DestroyThoseAskedFor();

  Scene _lasting;
  std::vector<std::unique_ptr<Scene>> _loaded;
  Handle<Scene> _active;
  std::vector<Operation> _operations;
  std::vector<Handle<SceneObject>> _doomed;
};

}  // namespace platform
