#pragma once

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

// Fails at the list in `field` unless each of its records has a tag, and no two have the same.
void RequireDistinctTags(const Reader& reader, std::string_view field, const auto& records, auto tagOf) {
  for (const auto& record : records) {
    const KNTag tag = std::invoke(tagOf, record);
    reader.Require(!tag.IsNone(), field, "an entry has no tag");
    reader.Require(FindByTag(records, tag, tagOf) == &record, field, tag._Name() + " is listed twice");
  }
}

}  // namespace sandbar
