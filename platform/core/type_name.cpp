/*
 * Demangles a type's name, or keeps the raw one if that fails, and cuts out each scope, also
 * inside template arguments.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (size_t scope; (scope = name.find("::")) != std::string::npos;) {
    const bool anonymous = scope > 0 && name[scope - 1] == ')';
    // "platform::Handle<platform::Tracked>" loses its first scope from position 0, as npos + 1
    // wraps to 0, and the second from after the "<". An anonymous namespace contains a space, so
    // it is cut from its parenthesis instead.
    const size_t start = anonymous ? name.rfind('(', scope) : name.find_last_of("<, ", scope) + 1;
    name.erase(start, scope + 2 - start);
  }
  return name;
}

}  // namespace platform
