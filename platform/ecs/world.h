#pragma once

#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/handle.h"

namespace platform {

class World;

// Base of the component types that Entity::RemoveTransient takes off.
struct Transient {};

// How a component refers to an entity. It is never alive when zeroed, nor after its entity has gone.
struct PackedEntity {
  int id = 0;
  int generation = 0;

  bool operator==(const PackedEntity&) const = default;
  std::string ToString() const;
};

// A live entity of a world, as filters and look-ups hand it out; false when a look-up found none. It is good for the
// length of a system's pass: store a PackedEntity.
//
// An entity goes when its last component does. A reference to a component stays valid while others come and go, and
// after its own removal until another of its type is added.
class Entity {
 public:
  Entity() = default;

  explicit operator bool() const { return _world != nullptr; }
  operator PackedEntity() const { return _packed; }
  bool operator==(const Entity&) const = default;
  PackedEntity Pack() const { return _packed; }
  int Id() const { return _packed.id; }
  World& GetWorld() const { return NotNull(_world); }

  template <class T>
  T* Find() const;
  template <class T>
  bool Has() const {
    return Find<T>() != nullptr;
  }
  // Throws when it has none.
  template <class T>
  T& Get() const;

  // Throws when it has one. The arguments are a whole T, or else T's first fields in their order.
  template <class T, class... Fields>
  T& Add(Fields&&... fields) const;
  // The one that it has, or else a new one.
  template <class T>
  T& SafeAdd() const {
    T* component = Find<T>();
    return component ? *component : Add<T>();
  }
  // Adds or overwrites.
  template <class T, class... Fields>
  T& Set(Fields&&... fields) const;

  // Passes over those that it does not have.
  template <class... Types>
  void Remove() const;
  void RemoveTransient() const;
  void Delete() const;

 private:
  friend class World;

  Entity(World* world, PackedEntity packed) : _world(world), _packed(packed) {}

  World* _world = nullptr;
  PackedEntity _packed;
};

namespace detail {

struct Query;

int NextComponentIndex();
template <class T>
inline const int kComponentIndex = NextComponentIndex();

// The components of one type in one world.
class Storage {
 public:
  Storage(const std::type_info& type, bool isTransient) : type(type), isTransient(isTransient) {}
  virtual ~Storage() = default;

  virtual void* NewSlot() = 0;
  virtual void Reset(void* slot) = 0;

  const std::type_info& type;
  const bool isTransient;
  std::vector<void*> byEntity;  // as long as the world's list of entities; null where one has none
  size_t slotCount = 0;
  std::vector<void*> freeSlots;
  std::vector<Query*> queries;  // those that include or exclude this type
};

// A slot is reset when it is handed out again. A type with an AutoReset method does that itself, and so can keep the
// memory of its collections for the next entity.
template <class T>
class StorageOf final : public Storage {
 public:
  StorageOf() : Storage(typeid(T), std::is_base_of_v<Transient, T>) {}

  void* NewSlot() override { return &_slots.emplace_back(); }
  void Reset(void* slot) override {
    if constexpr (requires(T component) { component.AutoReset(); }) {
      static_cast<T*>(slot)->AutoReset();
    } else {
      *static_cast<T*>(slot) = T();
    }
  }

 private:
  std::deque<T> _slots;
};

// The entities that have all of some component types and none of some others.
struct Query {
  bool Matches(int entity) const;
  // Lists or unlists the entity; during a walk, when that ends.
  void Update(int entity);
  void EndWalk();

  struct Change {
    int entity;
    bool joins;
  };
  void Apply(Change change);

  std::vector<Storage*> included;
  std::vector<Storage*> excluded;
  std::vector<int> entities;
  std::vector<int> places;  // by entity: its place in `entities`, or -1
  std::vector<Change> delayed;
  int walks = 0;
};

template <class T, class... Fields>
T MakeComponent(Fields&&... fields) {
  if constexpr (sizeof...(Fields) == 0 || (std::is_same_v<std::remove_cvref_t<Fields>, T> && ...) ||
                !std::is_base_of_v<Transient, T>) {
    return T(std::forward<Fields>(fields)...);
  } else {
    return T({}, std::forward<Fields>(fields)...);
  }
}

[[noreturn]] void ThrowComponentError(Entity entity, const char* problem, const std::type_info& type);

}  // namespace detail

class World final : public Tracked {
 public:
  Entity NewEntity();
  // False when it is not alive.
  Entity Unpack(PackedEntity packed) { return IsAlive(packed) ? Entity(this, packed) : Entity(); }
  // The id with its current generation; never alive when the id is free or was never handed out.
  PackedEntity Pack(int id) const {
    return {id, id >= 0 && static_cast<size_t>(id) < _records.size() ? _records[id].generation : 0};
  }
  bool IsAlive(PackedEntity packed) const {
    return static_cast<size_t>(packed.id) < _records.size() && packed.generation > 0 &&
           _records[packed.id].generation == packed.generation;
  }
  size_t EntityCount() const { return _records.size() - _freeIds.size(); }

 private:
  friend class Entity;
  template <class...>
  friend class Filter;

  struct Record {
    int generation = 1;  // negative while the id is free
    int components = 0;
  };

  template <class T>
  detail::Storage* FindStorage() const {
    const size_t index = detail::kComponentIndex<T>;
    return index < _storages.size() ? _storages[index].get() : nullptr;
  }

  template <class T>
  detail::Storage& GetStorage() {
    detail::Storage* storage = FindStorage<T>();
    return storage ? *storage : AddStorage(detail::kComponentIndex<T>, std::make_unique<detail::StorageOf<T>>());
  }

  Entity EntityAt(int id) { return {this, {id, _records[id].generation}}; }
  detail::Storage& AddStorage(size_t index, std::unique_ptr<detail::Storage> storage);
  detail::Query& GetQuery(std::vector<detail::Storage*> included, std::vector<detail::Storage*> excluded);
  void* Attach(Entity entity, detail::Storage& storage);
  void Detach(Entity entity, detail::Storage* storage);
  void Free(int id);

  std::vector<Record> _records;
  std::vector<int> _freeIds;
  std::vector<std::unique_ptr<detail::Storage>> _storages;  // by component index
  std::deque<detail::Query> _queries;
  std::vector<detail::Query*> _queryOfFilter;  // by filter index
};

template <class T>
T* Entity::Find() const {
  const World& world = GetWorld();
  const detail::Storage* storage = world.FindStorage<T>();
  return storage && world.IsAlive(_packed) ? static_cast<T*>(storage->byEntity[_packed.id]) : nullptr;
}

template <class T>
T& Entity::Get() const {
  T* component = Find<T>();
  if (!component) [[unlikely]]
    detail::ThrowComponentError(*this, "has no", typeid(T));
  return *component;
}

template <class T, class... Fields>
T& Entity::Add(Fields&&... fields) const {
  World& world = GetWorld();
  T& component = *static_cast<T*>(world.Attach(*this, world.GetStorage<T>()));
  if constexpr (sizeof...(Fields) > 0) component = detail::MakeComponent<T>(std::forward<Fields>(fields)...);
  return component;
}

template <class T, class... Fields>
T& Entity::Set(Fields&&... fields) const {
  return SafeAdd<T>() = detail::MakeComponent<T>(std::forward<Fields>(fields)...);
}

template <class... Types>
void Entity::Remove() const {
  World& world = GetWorld();
  (world.Detach(*this, world.FindStorage<Types>()), ...);
}

}  // namespace platform
