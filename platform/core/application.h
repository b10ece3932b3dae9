#pragma once

#include <cstdint>
#include <string>

#include "platform/core/per_engine.h"

namespace platform {

// What the engine is started with.
struct Application {
  std::string contentDirectory{};
  std::string saveDirectory{};  // empty: progress is kept in memory only
  std::string version = "1.0";
  uint64_t seed = 0;
  bool isDebugBuild = false;
  bool isEditor = false;  // no host sets it: there is no editor

  static Application& Current() { return PerEngine<Application>(); }
};

}  // namespace platform
