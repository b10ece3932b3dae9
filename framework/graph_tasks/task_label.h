#pragma once

#include <fmt/format.h>

#include "framework/core/kn_type.h"
#include "platform/graph/graph_task.h"

namespace keelson {

// The label of a task about an identifier, whose name takes the place of "{0}" in `info`.
inline TaskLabel LabelAbout(KNType subject, const char* name, const char* category, std::string_view info) {
  return {name, category, fmt::format(fmt::runtime(info), subject.IsMissing() ? KNConstants::NONE : subject._Name())};
}

}  // namespace keelson
