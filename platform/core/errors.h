#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace platform {

// Something that is missing or destroyed was used.
class NullReferenceError : public std::logic_error {
 public:
  using logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(const std::type_info& type);

template <class T>
T& NotNull(T* pointer) {
  if (!pointer) [[unlikely]]
    ThrowNullReference(typeid(T));
  return *pointer;
}

// The game cannot run. The text is for the person who started it.
class StartError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A content file is broken. The text names the file, the object and the field.
class ContentError : public StartError {
 public:
  using StartError::StartError;
};

// Logs an exception that nobody handles. A StartError is kept for RethrowStartError instead.
void ReportUnhandled(const std::exception_ptr& error);
void RethrowStartError();

// Runs a hook or callback so that the frame goes on whatever it throws.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (...) {
    ReportUnhandled(std::current_exception());
  }
}

}  // namespace platform
