/*
 * Reports links that lead to no entity by throwing the caller's message with the link filled in.
 */
#include "game/features/system_basics.h"

#include <fmt/core.h>

namespace sandbar {

void ThrowBrokenLink(std::string_view error, PackedEntity link) {
  throw std::runtime_error(fmt::format(fmt::runtime(error), link.ToString()));
}

void ThrowBrokenLink(std::string_view error, ObjectRef link) {
  // A null link has no name to read.
  throw std::runtime_error(fmt::format(fmt::runtime(error), link ? link->Name() : "a missing object"));
}

}  // namespace sandbar
