// The figures that belong to a whole process are measured in a new one, which is this program started again.
#pragma once

#include <string_view>

#include "game/sandbar.h"

namespace sandbar {

inline constexpr std::string_view kMeasureOption = "--measure";

// In that process: takes the named measurement, and prints its figures as "name value" lines.
void Measure(std::string_view name, const std::string& saveDirectory);

}  // namespace sandbar
