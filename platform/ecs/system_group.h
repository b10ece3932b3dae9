#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ecs/filter.h"
#include "platform/ecs/world.h"

namespace platform {

class SystemGroup;

class System : public Tracked {
 public:
  virtual void Init(SystemGroup&) {}
  virtual void Run(SystemGroup&) {}
};

// Systems that run in one fixed order over one world. Their Filter and Injected fields are filled for them.
class SystemGroup {
 public:
  SystemGroup(World& world, Tracked* shared) : _world(world), _shared(shared) {}

  World& GetWorld() const { return *_world; }
  template <class T>
  T& GetShared() const {
    return NotNull(dynamic_cast<T*>(_shared.Get()));
  }

  template <class... Systems>
  SystemGroup& Add() {
    (AddMadeBy([]() -> std::unique_ptr<System> { return std::make_unique<Systems>(); }), ...);
    return *this;
  }

  // Gives each Injected field the first of `values` that is of its type.
  SystemGroup& Inject(const std::vector<Tracked*>& values);
  // An exception from a system ends the pass, and goes to the caller.
  void Init();
  void Run();

  const std::vector<std::unique_ptr<System>>& Systems() const { return _systems; }

 private:
  template <class>
  friend class Injected;

  // Answers whether it took the value.
  using Field = std::function<bool(Tracked*)>;

  static void AddFieldOfNewSystem(Field field);
  void AddMadeBy(std::unique_ptr<System> (*make)());

  Handle<World> _world;
  Handle<Tracked> _shared;
  std::vector<std::unique_ptr<System>> _systems;
  std::vector<Field> _fields;
};

// A field of a system (or of one of its fields) that SystemGroup::Inject fills. The value must outlive the group.
template <class T>
class Injected {
 public:
  Injected() {
    SystemGroup::AddFieldOfNewSystem([this](Tracked* value) { return (_value = dynamic_cast<T*>(value)) != nullptr; });
  }
  Injected(const Injected&) = delete;
  Injected& operator=(const Injected&) = delete;

  T& operator*() const { return NotNull(_value); }
  T* operator->() const { return &**this; }

 private:
  T* _value = nullptr;
};

}  // namespace platform
