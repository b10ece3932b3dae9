#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/core/erased_pointer.h"
#include "platform/core/handle.h"

namespace platform {
class SceneObject;
}

namespace keelson {

// The one registry of the running game: objects bound under class keys, in the order of their binding.
class IKNContainer : public Tracked {
 public:
  // Every bound object, in bind order.
  virtual void Inject() = 0;
  // Every component of the object and of those below it.
  virtual void Inject(SceneObject& object, bool includeInactive) = 0;
  // Does nothing to an object that is no IKNInjectable.
  virtual void Inject(Tracked* targetObject) = 0;

  // The object bound under T, or else under the first key that derives from T; null when there is none.
  template <class T>
  T* Resolve() const {
    return dynamic_cast<T*>(Resolve(typeid(T), [](const Binding& binding) {
      return binding.asKey ? binding.asKey->template As<T>() != nullptr
                           : dynamic_cast<T*>(binding.object.get()) != nullptr;
    }));
  }

  virtual std::vector<Tracked*> Bindings() const = 0;

  // Under its own run-time class.
  void Bind(std::shared_ptr<Tracked> obj);
  // Under the key T.
  template <class T, class Class>
  void Bind(std::shared_ptr<Class> obj) {
    const ErasedPointer asKey(static_cast<const T*>(obj.get()));
    Add(typeid(T), {std::move(obj), asKey});
  }

 protected:
  struct Binding {
    std::shared_ptr<Tracked> object;
    std::optional<ErasedPointer> asKey;  // none when the key is the object's run-time class
  };
  using KeyTest = bool (*)(const Binding&);

  virtual Tracked* Resolve(const std::type_info& type, KeyTest derivesFromType) const = 0;
  virtual void Add(const std::type_info& key, Binding binding) = 0;
};

class KNContainer final : public IKNContainer {
 public:
  KNContainer();
  ~KNContainer() override;

  using IKNContainer::Resolve;

  void Inject() override;
  void Inject(SceneObject& object, bool includeInactive) override;
  void Inject(Tracked* targetObject) override;
  std::vector<Tracked*> Bindings() const override;

  template <class T>
  std::vector<T*> GetDependencies() const {
    std::vector<T*> found;
    for (const Binding& binding : dependencies) {
      if (T* object = dynamic_cast<T*>(binding.object.get())) found.push_back(object);
    }
    return found;
  }

 private:
  Tracked* Resolve(const std::type_info& type, KeyTest derivesFromType) const override;
  void Add(const std::type_info& key, Binding binding) override;

  std::vector<Binding> dependencies;
  std::unordered_map<std::type_index, Tracked*> _byKey;
};

}  // namespace keelson
