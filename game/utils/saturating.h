#pragma once

#include "game/sandbar.h"
#include "platform/core/math.h"

namespace sandbar {

// Counts come from content and from saves, so sums of them stop at the ends of the 32-bit range.
inline int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }
inline int SaturatingSubtract(int a, int b) { return TruncateToInt(static_cast<double>(a) - b); }

}  // namespace sandbar
