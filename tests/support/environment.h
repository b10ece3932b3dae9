#pragma once

#include <cstdlib>

namespace platform {

// The number in an environment variable, with which a test can be made to try harder than it usually does.
inline int NumberFromEnvironment(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? std::atoi(text) : usual;
}

}  // namespace platform
