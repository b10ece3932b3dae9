/*
 * Keeps one object pool per prototype, and a record of each instance that says which prototype and
 * scene it belongs to. Init builds the global pools; a scene load waits for them, then builds the
 * scene's own, and an unload removes those with their objects. Spawn takes an object from its pool
 * and places it, while Despawn finds the way back through the instance record. The pool's
 * callbacks create, reset and destroy the objects, and keep the records in step.
 */
#include "game/services/custom_kn_split_pool_service.h"

#include "framework/ecs/components.h"
#include "framework/ecs/kn_entity_mapping_service.h"
#include "platform/tween/tween.h"

namespace sandbar {

namespace {

// Null when the prototype has no pool that belongs to this scene.
const KNPoolSizes* SizesFor(const KNPrototypeData& data, KNScene scene) {
  const auto* split = dynamic_cast<const KNSplitPrototypeData*>(&data);
  // The missing scene asks for global pools, which plain prototypes have and split ones do not.
  // For a real scene only a split prototype with an entry for it counts; the sizes come from that
  // entry if it has custom settings, otherwise from the prototype.
  if (scene.IsMissing()) return split ? nullptr : &data;
  if (!split) return nullptr;
  const auto entry = std::ranges::find(split->PoolSceneData(), scene, &KNPoolSceneData::_scene);
  if (entry == split->PoolSceneData().end()) return nullptr;
  return entry->CustomSettings() ? static_cast<const KNPoolSizes*>(&*entry) : &data;
}

}  // namespace

Async CustomKNSplitPoolService::Init() {
  _ecsWorld = _worldsService->Default();
  _poolParent = SceneObject::Create("~KN-POOL-PARENT~");
  // Subscribed before the first wait, so that a scene that starts to load while the global pools
  // are being built is not missed; StartSceneLoad holds it back until they are ready.
  _scenesService->OnSceneLoad.Add(this, &CustomKNSplitPoolService::StartSceneLoad);
  _scenesService->OnSceneUnload.Add(this, &CustomKNSplitPoolService::StartSceneUnload);
  co_await BuildPools(KNScene(), _poolParent);
  _isPreInitialized = true;
}

Async CustomKNSplitPoolService::StartSceneLoad(KNScene scene) {
  _isInitialized = false;
  co_await WaitUntil([this] { return _isPreInitialized; });
  if (!_sceneParent[scene]) _sceneParent[scene] = SceneObject::Create("~" + scene._Name() + "~", _poolParent.Get());
  co_await BuildPools(scene, _sceneParent[scene]);
  _isInitialized = true;
}

void CustomKNSplitPoolService::StartSceneUnload(KNScene scene) {
  if (!_sceneParent.Contains(scene)) return;
  for (const Plan& plan : PlansFor(scene)) {
    const Pool* pool = _knPrototypeToPool.Find(plan.prototype);
    if (!pool || pool->scene != scene) continue;  // a later scene's pool has taken its place
    _isInitialized = false;                       // or systems would go on spawning in the frames before the next load
    _knPrototypeToPool.Remove(plan.prototype);
    plan.data->PrototypeAssetReference().ReleaseAsset();
  }
  // The record decides, not the parent, so objects that are still out in the world go as well.
  for (const Instance& instance : _instances) {
    if (instance.object && instance.scene == scene) instance.object->Destroy();
  }
  std::erase_if(_instances, [scene](const Instance& instance) { return instance.scene == scene; });
  _sceneParent[scene]->Destroy();
  _sceneParent.Remove(scene);
}

SceneObject* CustomKNSplitPoolService::Spawn(KNPrototype prototype, const KNPrototypeSpawnSettings& settings) {
  const Pool* pool = _knPrototypeToPool.Find(prototype);
  SceneObject* object = pool ? &pool->objects->Get() : nullptr;
  if (object) Place(*object, settings);
  OnPoolSpawn(object, object != nullptr);
  return object;
}

bool CustomKNSplitPoolService::Despawn(SceneObject& object) {
  // Release switches the object off, so a second Despawn of the same object ends here with false
  // and does not put it in the pool twice.
  Instance* instance = object.IsActive() ? FindInstance(object) : nullptr;
  const Pool* pool = instance ? _knPrototypeToPool.Find(instance->prototype) : nullptr;
  if (!pool) return false;
  // The pool may not be the one that made the object. If scene A's pool made it and scene B's has
  // since taken that place, it goes into B's pool and must count as B's, or unloading A would
  // destroy an object that B's pool still holds.
  instance->scene = pool->scene;
  pool->objects->Release(object);
  OnPoolDespawn(object);
  return true;
}

void CustomKNSplitPoolService::DespawnAll() {
  // Reset hooks, listeners and the pool's destroy callback may change _instances during a Despawn,
  // so the loop walks a copy of the handles and tests each one again.
  std::vector<Handle<SceneObject>> objects;
  for (const Instance& instance : _instances) objects.push_back(instance.object);
  for (const Handle<SceneObject> object : objects) {
    if (object) Despawn(*object);
  }
}

std::vector<CustomKNSplitPoolService::Plan> CustomKNSplitPoolService::PlansFor(KNScene scene) const {
  std::vector<Plan> plans;
  for (const auto& group : _knPoolsDatabase->PrototypesGroupContainers()) {
    for (const auto& entry : group.PrototypeContainers()) {
      KNPrototypeData* data = entry.PrototypeData();
      if (!data || !data->PrototypeAssetReference().RuntimeKeyIsValid()) continue;
      if (const KNPoolSizes* sizes = SizesFor(*data, scene)) {
        plans.push_back({KNPrototype::FromContainer(group, entry), scene, data, sizes});
      }
    }
  }
  return plans;
}

Async CustomKNSplitPoolService::BuildPools(KNScene scene, Handle<SceneObject> holder) {
  const std::vector<Plan> plans = PlansFor(scene);
  // Started together, the loads take one frame and not one each. A template that fails leaves those before it pooled.
  std::vector<Async> loads;
  for (const Plan& plan : plans) loads.push_back(plan.data->PrototypeAssetReference().LoadAssetAsync());
  for (size_t i = 0; i < plans.size(); ++i) {
    co_await loads[i];
    BuildPool(plans[i], holder);
  }
}

void CustomKNSplitPoolService::BuildPool(const Plan& plan, Handle<SceneObject> holder) {
  const auto original = plan.data->PrototypeAssetReference().Asset();
  // The callbacks outlive this call, so they capture the plan and the holder's handle by value.
  ObjectPool<SceneObject>::Callbacks callbacks{
      .create = [this, original, plan]() -> SceneObject& { return Create(NotNull(original.get()), plan); },
      .get = [](SceneObject& object) { object.SetActive(true); },
      .release = [this, holder](SceneObject& object) { Release(object, *holder); },
      .destroy = [this](SceneObject& object) { Destroy(object); },
  };
  _knPrototypeToPool[plan.prototype] = {
      plan.scene, std::make_unique<ObjectPool<SceneObject>>(std::move(callbacks), plan.data->CollectionChecks(),
                                                            plan.sizes->DefaultCapacity(), plan.sizes->MaxPoolSize())};
  // Comes after the pool is stored, because Prewarm uses Spawn and Despawn, which look it up in
  // the map.
  Prewarm(plan.prototype, plan.sizes->SpawnOnInitCount());
}

void CustomKNSplitPoolService::Prewarm(KNPrototype prototype, int count) {
  // All are taken out before the first goes back. With a count of 3, returning each at once would
  // let the pool hand out the same object three times and make only one.
  std::vector<SceneObject*> objects(count);
  for (SceneObject*& object : objects) object = Spawn(prototype, {});
  for (SceneObject* object : objects) Despawn(NotNull(object));
}

SceneObject& CustomKNSplitPoolService::Create(const Prototype& original, const Plan& plan) {
  SceneObject& object = original.Instantiate(_poolParent.Get());
  _container->Inject(object, false);
  // Those that were out have been destroyed with whatever they were parented to.
  std::erase_if(_instances, [](const Instance& instance) { return !instance.object; });
  Instance& instance = _instances.emplace_back(Instance{object, plan.prototype, plan.scene, {}});
  // The hooks are gathered once, here; a component added to the object later is not among them.
  object.ForEachComponent<IKNPoolReset>([&instance](IKNPoolReset& reset) { instance.resets.push_back(&reset); });
  return object;
}

void CustomKNSplitPoolService::Place(SceneObject& object, const KNPrototypeSpawnSettings& settings) const {
  if (settings.Position) object.SetPosition(*settings.Position);
  if (settings.Rotation) object.SetRotation(*settings.Rotation);
  // The entity keeps its own starting pose. A position or rotation that the settings leave out
  // stays as it was, both here and on the object.
  if (const Entity entity = EntityOf(object)) {
    TransformRef& transform = entity.Get<TransformRef>();
    transform.InitialPosition = settings.Position.value_or(transform.InitialPosition);
    transform.InitialRotation = settings.Rotation.value_or(transform.InitialRotation);
  }
  object.SetParent(settings.Parent);
}

void CustomKNSplitPoolService::Release(SceneObject& object, SceneObject& holder) {
  Tweens::Kill(object);
  object.SetParent(&holder);
  if (const Entity entity = EntityOf(object)) {
    entity.RemoveTransient();
    for (IKNPoolReset* reset : NotNull(FindInstance(object)).resets) reset->Reset();
  }
  // Comes last, so that the hooks run before the object is switched off.
  object.SetActive(false);
}

void CustomKNSplitPoolService::Destroy(SceneObject& object) {
  object.Destroy();
  std::erase_if(_instances, [gone = Handle(object)](const Instance& instance) { return instance.object == gone; });
}

// Null for an object without a record. The pointer holds only until _instances next grows or
// shrinks.
CustomKNSplitPoolService::Instance* CustomKNSplitPoolService::FindInstance(SceneObject& object) {
  const auto found = std::ranges::find(_instances, Handle(object), &Instance::object);
  return found == _instances.end() ? nullptr : &*found;
}

Entity CustomKNSplitPoolService::EntityOf(SceneObject& object) const {
  return KNEntityMappingService::GetEntity(object, *_ecsWorld);
}

}  // namespace sandbar
