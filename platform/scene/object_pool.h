#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/core/handle.h"

namespace platform {

// Keeps objects that are not in use, and hands out the one released last. One that was destroyed meanwhile is dropped.
template <class T>
class ObjectPool {
 public:
  struct Callbacks {
    std::function<T&()> create;
    std::function<void(T&)> get;
    std::function<void(T&)> release;  // runs before the object is kept or destroyed
    std::function<void(T&)> destroy;
  };

  // With `collectionChecks`, releasing an object that is already kept throws.
  ObjectPool(Callbacks callbacks, bool collectionChecks, size_t defaultCapacity, size_t maxSize)
      : _callbacks(std::move(callbacks)), _collectionChecks(collectionChecks), _maxSize(maxSize) {
    _kept.reserve(defaultCapacity);
  }

  T& Get() {
    T* object = nullptr;
    for (; !object && !_kept.empty(); _kept.pop_back()) object = _kept.back().Get();
    if (!object) object = &_callbacks.create();
    _callbacks.get(*object);
    return *object;
  }

  void Release(T& object) {
    if (_collectionChecks && std::find(_kept.begin(), _kept.end(), Handle(object)) != _kept.end()) {
      throw std::logic_error("The object has already been released to its pool");
    }
    _callbacks.release(object);
    _kept.size() < _maxSize ? _kept.push_back(object) : _callbacks.destroy(object);
  }

  void Clear() {
    for (const Handle<T> object : _kept) {
      if (object) _callbacks.destroy(*object);
    }
    _kept.clear();
  }

 private:
  Callbacks _callbacks;
  bool _collectionChecks;
  size_t _maxSize;
  std::vector<Handle<T>> _kept;
};

}  // namespace platform
