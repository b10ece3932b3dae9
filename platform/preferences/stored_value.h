#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform {

struct StoredBlob {
  std::string bytes;
};

// Anything that a row of the store can hold. The game writes only some of these, but keeps the others as it finds them.
using StoredValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, StoredBlob>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

}  // namespace platform
