#pragma once

#include <array>
#include <iterator>
#include <tuple>
#include <utility>

#include "platform/ecs/world.h"

namespace platform {

// Terms of a Filter: types that an entity must have but the walk has no use for, and types that it must not have.
template <class... Types>
struct With {};
template <class... Types>
struct Without {};

namespace detail {

template <class T>
struct Term {
  using Included = std::tuple<T*>;
  using Excluded = std::tuple<>;
  using Yielded = std::conditional_t<std::is_empty_v<T>, std::tuple<>, Included>;
};

template <class... Types>
struct Term<With<Types...>> {
  using Included = std::tuple<Types*...>;
  using Excluded = std::tuple<>;
  using Yielded = std::tuple<>;
};

template <class... Types>
struct Term<Without<Types...>> {
  using Included = std::tuple<>;
  using Excluded = std::tuple<Types*...>;
  using Yielded = std::tuple<>;
};

int NextFilterIndex();
// The world of the group whose system is being constructed; null at any other time.
World* WorldOfNewSystem();

}  // namespace detail

// The entities that have every listed component type and none of those in Without, in the order in which they joined;
// one that leaves is replaced by the last. A walk yields each entity with its components, markers left out:
//
//   Filter<Stack, Player, With<Velocity>, Without<Busy>> _carriers;
//   for (auto [carrier, stack] : _carriers) ...
//
// The filter takes changes made during a walk when that ends. Only an entity that has meanwhile lost a component which
// the walk yields is passed over.
template <class... Terms>
class Filter {
  using Included = decltype(std::tuple_cat(typename detail::Term<Terms>::Included()...));
  using Excluded = decltype(std::tuple_cat(typename detail::Term<Terms>::Excluded()...));
  using Yielded = decltype(std::tuple_cat(typename detail::Term<Terms>::Yielded()...));
  static constexpr size_t kYielded = std::tuple_size_v<Yielded>;

 public:
  // As a field of a system it is given the group's world. Elsewhere it must be assigned before it is used.
  Filter() {
    if (World* world = detail::WorldOfNewSystem()) *this = Filter(*world);
  }

  // Cheap after the first time: the world keeps the list.
  explicit Filter(World& world) : _world(world), _storages(StoragesOf(world, Yielded())) {
    static const size_t index = detail::NextFilterIndex();
    if (index >= world._queryOfFilter.size()) world._queryOfFilter.resize(index + 1);
    detail::Query*& query = world._queryOfFilter[index];
    if (!query) {
      const auto included = StoragesOf(world, Included());
      const auto excluded = StoragesOf(world, Excluded());
      query = &world.GetQuery({included.begin(), included.end()}, {excluded.begin(), excluded.end()});
    }
    _query = query;
  }

  // Lives as long as the walk, however that ends.
  class Walk {
   public:
    explicit Walk(const Filter& filter)
        : _world(*filter._world),
          _query(*filter._query),
          _storages(filter._storages),
          _next(_query.entities.data()),
          _end(_next + _query.entities.size()) {
      ++_query.walks;
    }
    ~Walk() { _query.EndWalk(); }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    bool operator!=(std::default_sentinel_t) {
      while (_next != _end && !Fetch(std::make_index_sequence<kYielded>())) ++_next;
      return _next != _end;
    }
    void operator++() { ++_next; }
    auto operator*() const { return Row(std::make_index_sequence<kYielded>()); }

   private:
    template <size_t... I>
    bool Fetch(std::index_sequence<I...>) {
      return ((_components[I] = _storages[I]->byEntity[*_next]) && ...);
    }

    template <size_t... I>
    auto Row(std::index_sequence<I...>) const {
      return std::tuple<Entity, decltype(*std::get<I>(Yielded()))...>(
          _world.EntityAt(*_next), *static_cast<std::tuple_element_t<I, Yielded>>(_components[I])...);
    }

    World& _world;
    detail::Query& _query;
    std::array<detail::Storage*, kYielded> _storages;
    std::array<void*, kYielded> _components{};
    const int* _next;
    const int* _end;
  };

  Walk begin() const { return Walk(*this); }
  std::default_sentinel_t end() const { return {}; }

  int Count() const { return static_cast<int>(Entities().size()); }
  bool IsEmpty() const { return Entities().empty(); }
  // False when the filter is empty.
  Entity First() const { return IsEmpty() ? Entity() : _world->EntityAt(Entities().front()); }
  Entity Last() const { return IsEmpty() ? Entity() : _world->EntityAt(Entities().back()); }

 private:
  template <class... Types>
  static std::array<detail::Storage*, sizeof...(Types)> StoragesOf([[maybe_unused]] World& world,
                                                                   std::tuple<Types*...>) {
    return {&world.GetStorage<Types>()...};
  }

  const std::vector<int>& Entities() const {
    NotNull(_world.Get());
    return _query->entities;
  }

  Handle<World> _world;
  detail::Query* _query = nullptr;
  std::array<detail::Storage*, kYielded> _storages{};
};

}  // namespace platform
