/*
 * Keeps the pairs in one vector and finds keys by a linear scan, so a key needs only == and the
 * order of insertion comes for free. Add and operator[] both search before they append, which
 * keeps keys unique. References and iterators into the map can dangle after an insertion or
 * removal.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {

// A map of up to some dozens of entries that iterates in insertion order. Adding or removing moves its values.
template <class Key, class Value>
class OrderedMap {
 public:
  const Value* Find(const Key& key) const {
    const auto entry = std::find_if(begin(), end(), [&](const auto& entry) { return entry.first == key; });
    return entry == end() ? nullptr : &entry->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  // A duplicate key throws before anything is changed.
  Value& Add(const Key& key, Value value) {
    if (Contains(key)) throw std::invalid_argument("An entry with the same key has already been added");
    return _entries.emplace_back(key, std::move(value)).second;
  }
  // Reading a missing key inserts a default value; Find looks without adding.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : _entries.emplace_back(key, Value{}).second;
  }
  // The key is taken by value because a reference to a key inside the map would change while
  // erase_if moves the entries.
  bool Remove(Key key) {
    return std::erase_if(_entries, [&](const auto& entry) { return entry.first == key; }) > 0;
  }
  void Clear() { _entries.clear(); }
  void Reserve(size_t count) { _entries.reserve(count); }

  bool empty() const { return _entries.empty(); }
  size_t size() const { return _entries.size(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }

 private:
  std::vector<std::pair<Key, Value>> _entries;
};

}  // namespace platform
