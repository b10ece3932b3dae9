/*
 * Keeps the bound objects in two structures that must agree: a list that owns them in binding
 * order, and a map for finding them by exact key. Binding ends in Add, which fills both. Injection
 * walks the list and passes the container to each injectable object.
 */
#include "framework/core/kn_container.h"

#include <algorithm>

#include "framework/core/kn_inject.h"
#include "platform/scene/scene_object.h"

namespace keelson {
namespace {

[[noreturn]] void ThrowArgumentNull(const std::string& parameter) {
  throw std::invalid_argument("Value cannot be null: " + parameter);
}

}  // namespace

void IKNContainer::Bind(std::shared_ptr<Tracked> obj) {
  if (!obj) ThrowArgumentNull("obj");
  // Taken before obj is moved from; typeid of the reference gives the object's run-time class.
  const Tracked& object = *obj;
  Add(typeid(object), {std::move(obj), std::nullopt});
}

KNContainer::KNContainer() {
  // The deleter does nothing, since the container does not own itself and must not be deleted by
  // its own list.
  Bind<IKNContainer>(std::shared_ptr<KNContainer>(this, [](KNContainer*) {}));
}

// Releases the newest binding first, so that an object goes before those bound ahead of it.
KNContainer::~KNContainer() {
  while (!dependencies.empty()) dependencies.pop_back();
}

void KNContainer::Inject() {
  // Walks a copy of the list, so binding during injection cannot invalidate the loop.
  for (Tracked* object : Bindings()) Inject(object);
}

void KNContainer::Inject(SceneObject& object, bool includeInactive) {
  object.ForEachInHierarchy(includeInactive, [this](SceneObject& part) {
    part.ForEachComponent([this](Component& component) { Inject(&component); });
  });
}

void KNContainer::Inject(Tracked* targetObject) {
  if (!targetObject) ThrowArgumentNull("targetObject");
  if (auto* injectable = dynamic_cast<IKNInjectable*>(targetObject)) injectable->InjectMarkedMembers(*this);
}

std::vector<Tracked*> KNContainer::Bindings() const {
  std::vector<Tracked*> objects;
  for (const Binding& binding : dependencies) objects.push_back(binding.object.get());
  return objects;
}

Tracked* KNContainer::Resolve(const std::type_info& type, KeyTest derivesFromType) const {
  // An exact key wins even over a derived one that was bound earlier.
  if (const auto exact = _byKey.find(type); exact != _byKey.end()) return exact->second;
  const auto derived = std::find_if(dependencies.begin(), dependencies.end(), derivesFromType);
  return derived == dependencies.end() ? nullptr : derived->object.get();
}

void KNContainer::Add(const std::type_info& key, Binding binding) {
  // Tested before either structure changes, so a refused binding leaves both as they were.
  if (_byKey.contains(key)) throw std::logic_error("Object of this type already exists in the dependency container");
  if (!binding.object) ThrowArgumentNull("obj");
  _byKey[key] = binding.object.get();
  dependencies.push_back(std::move(binding));
}

}  // namespace keelson
