#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/errors.h"

namespace platform {

// Base of everything that a Handle can refer to, and so of everything that can own a listener, tween or continuation.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  // Unique among the living, small, and reused after this one is gone.
  uint32_t InstanceId() const { return _index; }
  static size_t LiveCount();

 private:
  template <class>
  friend class Handle;

  struct Slot {
    Tracked* object = nullptr;
    uint32_t generation = 0;
  };
  static inline std::vector<Slot> _slots;
  static inline std::vector<uint32_t> _freeSlots;

  uint32_t _index;
};

// A checked reference. It tests false when it is empty or its object is gone, and then using it throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {
    if (const Tracked* tracked = object) {
      _index = tracked->_index;
      _generation = Tracked::_slots[_index].generation;
    }
  }
  Handle(T& object) : Handle(&object) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Handle(Handle<Derived> other)
      : _index(other._index), _generation(other._generation) {}

  explicit operator bool() const { return _generation != 0 && Tracked::_slots[_index].generation == _generation; }
  T* Get() const { return *this ? static_cast<T*>(Tracked::_slots[_index].object) : nullptr; }
  T& operator*() const { return NotNull(Get()); }
  T* operator->() const { return &**this; }
  bool operator==(const Handle&) const = default;

 private:
  template <class>
  friend class Handle;

  uint32_t _index = 0;
  uint32_t _generation = 0;
};

}  // namespace platform
