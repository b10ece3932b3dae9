// The game's small utilities. Adding a component unless it is there is Entity::SafeAdd, and tags are written as
// JSON by the framework's KNTagConverter.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "game/sandbar.h"
#include "platform/core/math.h"

namespace sandbar::Extensions {

inline Vec3 WithX(Vec3 vector, float x) { return {x, vector.y, vector.z}; }
inline Vec3 WithY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
inline Vec3 WithZ(Vec3 vector, float z) { return {vector.x, vector.y, z}; }
// Halves go to the even neighbour.
Vec3 Round(Vec3 vector, int decimalPlaces);

// -1 when the value does not occur at or after `startIndex`.
int IndexOf(std::string_view text, std::string_view value, int startIndex, bool ignoreCase);

// The suffix of each power of 1000.
inline constexpr std::array<std::string_view, 22> FormatName{"",  "K", "M", "t",  "q",  "Q",  "s",  "S", "o", "n", "d",
                                                             "U", "D", "T", "Qt", "Qd", "Sd", "St", "O", "N", "v", "c"};

// 999, 1K, 1.5K, 1.23M. It is for whole numbers, of any size.
std::string ToFormat(double number);
// 12.3s, cut and not rounded.
std::string FormatTime(float seconds);
// 59s, 1m, 2h.
std::string FormatTimeToNearestUnit(float seconds);

// Queries over lists. One that finds nothing gives the element type's default, or the position -1.

template <class List>
using ElementOf = std::ranges::range_value_t<List>;

inline constexpr auto kAnyElement = [](const auto&) { return true; };

bool AllValue(const auto& list, auto matches) { return std::ranges::all_of(list, matches); }
bool AnyValue(const auto& list, auto matches) { return std::ranges::any_of(list, matches); }
bool ExistValue(const auto& list, auto matches) { return AnyValue(list, matches); }
void ForAllValue(auto&& list, auto action) { std::ranges::for_each(list, action); }

int CountValue(const auto& list, auto matches) { return static_cast<int>(std::ranges::count_if(list, matches)); }

// The elements of all the lists together.
int CountValue(const auto& lists) {
  size_t count = 0;
  for (const auto& list : lists) count += list.size();
  return static_cast<int>(count);
}

int FindIndexValue(const auto& list, auto matches) {
  const auto found = std::ranges::find_if(list, matches);
  return found == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), found));
}

int LastIndexValue(const auto& list, auto matches) {
  int index = static_cast<int>(list.size()) - 1;
  while (index >= 0 && !matches(list[index])) --index;
  return index;
}

template <class List, class Predicate = decltype(kAnyElement)>
ElementOf<List> FirstValue(const List& list, Predicate matches = {}) {
  const auto found = std::ranges::find_if(list, matches);
  return found == list.end() ? ElementOf<List>() : *found;
}

auto FindValue(const auto& list, auto matches) { return FirstValue(list, matches); }

template <class List, class Predicate = decltype(kAnyElement)>
ElementOf<List> LastValue(const List& list, Predicate matches = {}) {
  return FirstValue(std::views::reverse(list), matches);
}

template <class List>
std::vector<ElementOf<List>> FindAllValue(const List& list, auto matches) {
  std::vector<ElementOf<List>> found;
  std::ranges::copy_if(list, std::back_inserter(found), matches);
  return found;
}

// Gives the elements that remain, and leaves the list as it is.
auto RemoveAllValue(const auto& list, auto matches) { return FindAllValue(list, std::not_fn(matches)); }
auto ToListValue(const auto& list) { return FindAllValue(list, kAnyElement); }

// Of lists that are equally long, the first wins. Without any list the longest is 0, and the shortest -1.
int GetIndexWithMaxCount(const auto& lists) {
  return static_cast<int>(std::ranges::max_element(lists, {}, std::ranges::size) - lists.begin());
}

int GetIndexWithMinCount(const auto& lists) {
  constexpr size_t kTooLong = 99999;
  const auto shortest = std::ranges::min_element(lists, {}, std::ranges::size);
  return shortest == lists.end() || shortest->size() >= kTooLong ? -1 : static_cast<int>(shortest - lists.begin());
}

// The key of the entry at a position of a map.
auto GetKeyById(const auto& map, int position) {
  using Key = std::remove_cvref_t<decltype(map.begin()->first)>;
  return static_cast<size_t>(position) < map.size() ? std::next(map.begin(), position)->first : Key();
}

}  // namespace sandbar::Extensions
