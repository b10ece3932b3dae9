/*
 * Implements the rounding, text search and number formatting helpers that are too long for the
 * header; none of them keeps state.
 */
#include "game/utils/extensions.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

#include "framework/core/kn_extensions.h"

namespace sandbar::Extensions {

Vec3 Round(Vec3 vector, int decimalPlaces) {
  // A negative number of places counts as 0. With 1 place, 0.25 becomes 2.5, then 2, and ends as
  // 0.2.
  const float unit = std::pow(10.0f, static_cast<float>(std::max(decimalPlaces, 0)));
  for (int axis = 0; axis < 3; ++axis) vector[axis] = std::nearbyint(vector[axis] * unit) / unit;
  return vector;
}

int IndexOf(std::string_view text, std::string_view value, int startIndex, bool ignoreCase) {
  const auto fold = [ignoreCase](unsigned char letter) { return ignoreCase ? std::tolower(letter) : letter; };
  for (size_t start = std::max(startIndex, 0); start + value.size() <= text.size(); ++start) {
    if (std::ranges::equal(text.substr(start, value.size()), value, {}, fold, fold)) return static_cast<int>(start);
  }
  return -1;
}

std::string ToFormat(double number) {
  size_t power = 0;
  // Stops at the last suffix, so the index stays in range and larger numbers just keep more
  // digits. 1234567 is divided twice and gives 1.23M.
  for (; number >= 1000 && power + 1 < FormatName.size(); ++power) number /= 1000;
  return KNExtensions::FormatDecimal(number, 2).append(FormatName[power]);
}

std::string FormatTime(float seconds) { return fmt::format("{}s", std::trunc(seconds * 10) / 10); }

std::string FormatTimeToNearestUnit(float seconds) {
  const int whole = TruncateToInt(seconds);
  // Whole units are cut, not rounded: 7199 seconds give 1h, and 119 give 1m.
  if (whole >= 3600) return fmt::format("{}h", whole / 3600);
  if (whole >= 60) return fmt::format("{}m", whole / 60);
  return KNExtensions::FormatDecimal(seconds, 0) + "s";
}

}  // namespace sandbar::Extensions
