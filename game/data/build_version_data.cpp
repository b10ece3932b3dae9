/*
 * Joins the build's fields and the application's version into one line; a hash under 7 characters,
 * like NONE, stays whole.
 */
#include "game/data/build_version_data.h"

#include <fmt/core.h>
#include "platform/core/application.h"

namespace sandbar {

std::string BuildVersionData::Version() const {
  return fmt::format("#{}_{}_{}_{}_{}", Build_Machine_Number, Build_Machine_Branch, Commit_Hash.substr(0, 7),
                     Application::Current().version, BUILD_NUMBER);
}

}  // namespace sandbar
