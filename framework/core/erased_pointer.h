#pragma once

#include <typeinfo>

#include "framework/core/keelson.h"

namespace keelson {

// A pointer whose declared type is known only at run time, and which converts as that type would: to itself and to
// its bases, but not to the class that the object really has.
class ErasedPointer {
 public:
  template <class T>
  explicit ErasedPointer(const T* pointer)
      : _pointer(pointer), _type(&typeid(T)), _throw([](const void* erased) { throw static_cast<const T*>(erased); }) {}

  // Null when it does not convert.
  template <class T>
  const T* As() const {
    if (*_type == typeid(T)) return static_cast<const T*>(_pointer);
    // A handler is the one place where C++ tests at run time whether one type derives from another.
    try {
      _throw(_pointer);
    } catch (const T* base) {
      return base;
    } catch (const void*) {
    }
    return nullptr;
  }

 private:
  const void* _pointer;
  const std::type_info* _type;
  void (*_throw)(const void*);
};

}  // namespace keelson
