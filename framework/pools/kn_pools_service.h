#pragma once

#include <optional>

#include "framework/core/kn_inject.h"
#include "framework/core/kn_type.h"
#include "platform/scene/scene_object.h"

namespace keelson {

struct KNPrototype : KNTypeOf<KNPrototype> {
  using KNTypeOf::KNTypeOf;
};

// What is not given stays as the pool keeps it.
struct KNPrototypeSpawnSettings {
  std::optional<Vec3> Position{};  // in the world
  std::optional<Quat> Rotation{};
  SceneObject* Parent = nullptr;  // none: a root
};

class IKNPoolsService : public IKNService {
 public:
  // Whether the pools of the scenes loaded so far are ready.
  virtual bool IsInitialized() const = 0;
  // An active, injected instance that has its entity; null when the prototype has no pool.
  virtual SceneObject* Spawn(KNPrototype prototype, const KNPrototypeSpawnSettings& settings) = 0;
  // False for an object that is inactive, or that the service did not make.
  virtual bool Despawn(SceneObject& object) = 0;
  virtual void DespawnAll() = 0;
};

}  // namespace keelson
