#pragma once

#include <memory>
#include <vector>

#include "framework/ecs/kn_worlds_service.h"
#include "framework/pools/kn_pools_database.h"
#include "framework/pools/pool_hooks.h"
#include "framework/scenes/kn_scenes_service.h"
#include "game/sandbar.h"
#include "platform/scene/object_pool.h"

namespace sandbar {

// The game's pools. A global one lasts the whole run. One that is listed for a scene is built when that starts to load,
// and goes when it unloads, together with all its objects, wherever they are.
//
// An object that goes back to its pool loses its tweens and its IKNPoolRemove components, and runs its reset hooks.
class CustomKNSplitPoolService final : public IKNPoolsService {
 public:
  Signal<SceneObject*, bool> OnPoolSpawn;  // null and false when there was no pool
  Signal<SceneObject&> OnPoolDespawn;

  Async Init();
  Async StartSceneLoad(KNScene scene);
  void StartSceneUnload(KNScene scene);

  bool IsInitialized() const override { return _isInitialized; }
  // Whether the global pools are ready.
  bool IsPreInitialized() const { return _isPreInitialized; }

  SceneObject* Spawn(KNPrototype prototype, const KNPrototypeSpawnSettings& settings) override;
  bool Despawn(SceneObject& object) override;
  void DespawnAll() override;

  // Whether it spawned; `component` is null also when the object has no T.
  template <class T>
  bool Spawn(KNPrototype prototype, const KNPrototypeSpawnSettings& settings, T*& component) {
    const SceneObject* object = Spawn(prototype, settings);
    component = object ? object->GetComponent<T>() : nullptr;
    return object != nullptr;
  }

 private:
  // A pool as the database describes it. Here and below, the scene of a global pool is the missing one.
  struct Plan {
    KNPrototype prototype;
    KNScene scene;
    KNPrototypeData* data;
    const KNPoolSizes* sizes;
  };

  struct Pool {
    KNScene scene;
    std::unique_ptr<ObjectPool<SceneObject>> objects;
  };

  struct Instance {
    Handle<SceneObject> object;
    KNPrototype prototype;
    KNScene scene;
    std::vector<IKNPoolReset*> resets;
  };

  std::vector<Plan> PlansFor(KNScene scene) const;
  Async BuildPools(KNScene scene, Handle<SceneObject> holder);
  void BuildPool(const Plan& plan, Handle<SceneObject> holder);
  void Prewarm(KNPrototype prototype, int count);
  SceneObject& Create(const Prototype& original, const Plan& plan);
  void Place(SceneObject& object, const KNPrototypeSpawnSettings& settings) const;
  void Release(SceneObject& object, SceneObject& holder);
  void Destroy(SceneObject& object);
  Instance* FindInstance(SceneObject& object);
  Entity EntityOf(SceneObject& object) const;

  KNInject<IKNContainer> _container{this};
  KNInject<KNPoolsDatabase> _knPoolsDatabase{this};
  KNInject<IKNScenesService> _scenesService{this};
  KNInject<IKNWorldsService> _worldsService{this};
  KNInjectMethod _markInit{this, &CustomKNSplitPoolService::Init};

  bool _isInitialized = false;
  bool _isPreInitialized = false;
  Handle<World> _ecsWorld;
  Handle<SceneObject> _poolParent;
  OrderedMap<KNScene, Handle<SceneObject>> _sceneParent;
  OrderedMap<KNPrototype, Pool> _knPrototypeToPool;
  std::vector<Instance> _instances;  // in the order in which they were made
};

}  // namespace sandbar
