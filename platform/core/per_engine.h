#pragma once

#include <utility>

namespace platform {
namespace detail {

template <class T>
inline T* perEngine = nullptr;

void AtEngineEnd(void (*destroy)());
void DestroyPerEngineState();

}  // namespace detail

// The one T of the running engine: made at its first use, and destroyed with the engine, newest first. All class-wide
// state lives here, so that the game can end and start again in one process.
template <class T>
T& PerEngine() {
  if (!detail::perEngine<T>) [[unlikely]] {
    detail::perEngine<T> = new T();
    detail::AtEngineEnd([] {
      delete detail::perEngine<T>;
      detail::perEngine<T> = nullptr;
    });
  }
  return *detail::perEngine<T>;
}

}  // namespace platform
