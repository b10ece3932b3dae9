// Authoring: a KNComponent<T> on a scene object adds its authored T to the object's entity. Content calls it "_T".
//
// A component type asks for a hook by having the method:
//   void Init();                                    runs on the authored value before it is added
//   void ResetInPool(const T& authored);            runs on the entity's T when its object goes back to its pool
//   void ResetInEditor(SceneObject& object);        fills a new authored value from the object
#pragma once

#include <type_traits>

#include "framework/ecs/kn_entity_setup.h"
#include "framework/pools/pool_hooks.h"
#include "platform/content/type_table.h"

namespace keelson {

template <class T>
concept IEcsInit = requires(T value) {
  value.Init();
};

template <class T>
concept HasPoolReset = requires(T value) {
  value.ResetInPool(value);
};

template <class T>
class KNComponent : public Component, public IKNComponent {
 public:
  T& Value() { return _value; }
  platform::PackedEntity PackedEntity() const { return _packedEntity; }
  Handle<platform::World> World() const { return _world; }

  void Setup(platform::World& world, platform::PackedEntity packed) override {
    _world = world;
    _packedEntity = packed;
    const Entity entity = world.Unpack(packed);
    if (!entity) return;
    if constexpr (IEcsInit<T>) _value.Init();
    entity.Add<T>(_value);
  }

  void ResetInEditor() {
    _value = T();
    if constexpr (requires { _value.ResetInEditor(Object()); }) _value.ResetInEditor(Object());
  }

  void Read(const Reader& reader) { platform::Read(reader, _value); }

 private:
  T _value{};
  platform::PackedEntity _packedEntity;
  Handle<platform::World> _world;
};

template <HasPoolReset T>
class KNPoolResetComponent final : public KNComponent<T>, public IKNPoolReset {
 public:
  void Reset() override {
    if (const Entity entity = Unpack(this->World(), this->PackedEntity())) entity.Get<T>().ResetInPool(this->Value());
  }
};

// Lets content put these component types on objects.
template <class... Types>
void MakeAuthorable() {
  const auto add = []<class T>(T*) {
    if constexpr (HasPoolReset<T>) {
      TypeTable<Component>::AddAs<KNPoolResetComponent<T>>("_" + TypeName<T>());
    } else {
      TypeTable<Component>::AddAs<KNComponent<T>>("_" + TypeName<T>());
    }
  };
  (add(static_cast<Types*>(nullptr)), ...);
}

}  // namespace keelson
