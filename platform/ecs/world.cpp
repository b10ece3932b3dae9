/*
 * Keeps entities, their components and the entity lists of queries in step. Attach and Detach
 * change a storage's entry for the entity first, then have the queries of that storage test it
 * again. Detaching the last component frees the id, which NewEntity hands out again under a new
 * generation. Each storage's byEntity and each query's places have one entry per record, so they
 * grow together.
 */
#include "platform/ecs/world.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/core/type_name.h"

namespace platform {
namespace {

constexpr size_t kUsualQuerySize = 128;  // so that a busy moment does not make a query's lists grow

// A free list gets its room when a thing is made, so that freeing one never allocates.
void ReserveFor(auto& freeList, size_t things) { freeList.reserve(std::bit_ceil(things)); }

}  // namespace

namespace detail {

int NextComponentIndex() {
  static int count = 0;
  return count++;
}

void ThrowComponentError(Entity entity, const char* problem, const std::type_info& type) {
  throw std::logic_error(fmt::format("{} {} {}", entity.Pack().ToString(), problem, TypeName(type)));
}

bool Query::Matches(int entity) const {
  const auto has = [entity](const Storage* storage) { return storage->byEntity[entity] != nullptr; };
  return std::all_of(included.begin(), included.end(), has) && std::none_of(excluded.begin(), excluded.end(), has);
}

void Query::Update(int entity) {
  // The match is judged now, even if it is applied later, so delayed changes must be applied in
  // order. An entity that leaves and joins again during a walk ends up last in the list.
  const Change change{entity, Matches(entity)};
  walks > 0 ? delayed.push_back(change) : Apply(change);
}

void Query::EndWalk() {
  // Walks can be nested, and each holds pointers into `entities`, so the list may change only when
  // the outermost ends.
  if (--walks > 0) return;
  for (const Change change : delayed) Apply(change);
  delayed.clear();
}

void Query::Apply(Change change) {
  int& place = places[change.entity];
  // Many updates change nothing, as when an entity that is not listed still does not match.
  if (change.joins == (place >= 0)) return;
  if (change.joins) {
    place = static_cast<int>(entities.size());
    entities.push_back(change.entity);
  } else {
    // The last entity fills the gap: removing 4 from {4, 7, 9} gives {9, 7}, with 9 at place 0. If
    // the entity is itself the last, the next line writes its own place, so -1 must be set after
    // that.
    entities[place] = entities.back();
    places[entities.back()] = place;
    entities.pop_back();
    place = -1;
  }
}

}  // namespace detail

std::string PackedEntity::ToString() const { return fmt::format("Entity {}:{}", id, generation); }

void Entity::RemoveTransient() const {
  for (const auto& storage : GetWorld()._storages) {
    if (storage && storage->isTransient) _world->Detach(*this, storage.get());
  }
}

void Entity::Delete() const {
  for (const auto& storage : GetWorld()._storages) _world->Detach(*this, storage.get());
  // Detaching the last component has already freed the id; freeing it twice would turn the
  // generation positive again and list the id twice.
  if (_world->IsAlive(_packed)) _world->Free(_packed.id);  // it never had a component
}

Entity World::NewEntity() {
  if (!_freeIds.empty()) {
    const int id = _freeIds.back();
    _freeIds.pop_back();
    // Generations run 1, -1 when freed, then 1 - -1 = 2, so a PackedEntity from the earlier use no
    // longer matches.
    _records[id].generation = 1 - _records[id].generation;
    return EntityAt(id);
  }
  _records.emplace_back();
  ReserveFor(_freeIds, _records.size());
  for (const auto& storage : _storages) {
    if (storage) storage->byEntity.push_back(nullptr);
  }
  for (detail::Query& query : _queries) query.places.push_back(-1);
  return EntityAt(static_cast<int>(_records.size()) - 1);
}

detail::Storage& World::AddStorage(size_t index, std::unique_ptr<detail::Storage> storage) {
  // Component indices are shared by all worlds, so types that this world has not used leave null
  // entries.
  _storages.resize(std::max(_storages.size(), index + 1));
  storage->byEntity.resize(_records.size());
  return *(_storages[index] = std::move(storage));
}

detail::Query& World::GetQuery(std::vector<detail::Storage*> included, std::vector<detail::Storage*> excluded) {
  // Filters that name the same types in another order share one query.
  const auto same = [](auto& a, auto& b) { return std::is_permutation(a.begin(), a.end(), b.begin(), b.end()); };
  for (detail::Query& query : _queries) {
    if (same(query.included, included) && same(query.excluded, excluded)) return query;
  }
  // A deque keeps its elements in place when it grows at the end, so pointers to queries stay
  // good.
  detail::Query& query = _queries.emplace_back();
  query.included = std::move(included);
  query.excluded = std::move(excluded);
  for (detail::Storage* storage : query.included) storage->queries.push_back(&query);
  for (detail::Storage* storage : query.excluded) storage->queries.push_back(&query);
  query.entities.reserve(kUsualQuerySize);
  query.delayed.reserve(kUsualQuerySize);
  query.places.resize(_records.size(), -1);
  for (int id = 0; id < std::ssize(_records); ++id) query.Update(id);
  return query;
}

void* World::Attach(Entity entity, detail::Storage& storage) {
  if (!IsAlive(entity)) detail::ThrowComponentError(entity, "is gone, and cannot take a", storage.type);
  void*& slot = storage.byEntity[entity.Id()];
  if (slot) detail::ThrowComponentError(entity, "already has a", storage.type);
  if (storage.freeSlots.empty()) {
    slot = storage.NewSlot();
    ReserveFor(storage.freeSlots, ++storage.slotCount);
  } else {
    slot = storage.freeSlots.back();
    storage.freeSlots.pop_back();
    storage.Reset(slot);
  }
  ++_records[entity.Id()].components;
  // Matches reads byEntity, so the slot must be filled by now.
  for (detail::Query* query : storage.queries) query->Update(entity.Id());
  return slot;
}

void World::Detach(Entity entity, detail::Storage* storage) {
  if (!storage || !IsAlive(entity) || !storage->byEntity[entity.Id()]) return;
  storage->freeSlots.push_back(std::exchange(storage->byEntity[entity.Id()], nullptr));
  for (detail::Query* query : storage->queries) query->Update(entity.Id());
  // Comes last, since a freed id may be handed out again.
  if (--_records[entity.Id()].components == 0) Free(entity.Id());
}

void World::Free(int id) {
  _records[id].generation = -_records[id].generation;
  _freeIds.push_back(id);
}

}  // namespace platform
