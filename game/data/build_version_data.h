#pragma once

#include <string>

#include "game/sandbar.h"
#include "platform/content/fields.h"

namespace sandbar {

// Which build this is, for the debug overlay.
struct BuildVersionData {
  std::string Build_Machine_Number = "NONE";
  std::string Build_Machine_Branch = "NONE";
  std::string Commit_Hash = "NONE";
  int BUILD_NUMBER = 0;
  FIELDS(Build_Machine_Number, Build_Machine_Branch, Commit_Hash, BUILD_NUMBER)

  std::string Version() const;
};

}  // namespace sandbar
