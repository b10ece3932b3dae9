#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "framework/tags/kn_tag.h"
#include "game/sandbar.h"

namespace sandbar {

// The first record with this tag, or null. `tagOf` is the member that holds or gives a record's tag.
auto* FindByTag(auto& records, KNTag tag, auto tagOf) {
  const auto found = std::ranges::find(records, tag, tagOf);
  return found == records.end() ? nullptr : &*found;
}

// Fails at the first entry of the list in `field` that has no tag, or the tag of an entry before it.
void RequireDistinctTags(const Reader& reader, std::string_view field, const auto& records, auto tagOf) {
  size_t index = 0;
  for (const auto& record : records) {
    const KNTag tag = std::invoke(tagOf, record);
    const std::string entry = fmt::format("{}[{}]", field, index++);
    reader.Require(!tag.IsNone(), entry, "the entry has no tag");
    reader.Require(FindByTag(records, tag, tagOf) == &record, entry, tag._Name() + " is listed twice");
  }
}

}  // namespace sandbar
