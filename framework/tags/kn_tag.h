#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "framework/core/kn_type.h"

namespace keelson {

struct KNTag : KNTypeOf<KNTag> {
  using KNTypeOf::KNTypeOf;

  // Once content has brought a tags database, a tag that it names must be an entry of that database, under the
  // entry's path; a None tag, which has no name either, may stand anywhere. Defined with the database.
  void Read(const Reader& reader);
};

struct KNTagsGroup : KNTypeOf<KNTagsGroup> {
  using KNTypeOf::KNTypeOf;
};

// Tells an editor which groups a tag field may choose from.
struct KNTagsGroupAttribute {
  std::vector<std::string> groups;
};

// The two sides differ: a missing tag or an empty list matches anything when it comes first, and nothing when second.
namespace KNExtensions {

inline bool HasTag(KNTag tag, KNTag otherTag) { return tag.IsMissing() || tag == otherTag; }

inline bool HasTag(KNTag tag, std::span<const KNTag> otherTags) {
  return tag.IsMissing() || std::find(otherTags.begin(), otherTags.end(), tag) != otherTags.end();
}

inline bool HasTag(std::span<const KNTag> tags, KNTag otherTag) {
  return tags.empty() || std::any_of(tags.begin(), tags.end(), [&](KNTag tag) { return HasTag(tag, otherTag); });
}

inline bool HasTag(std::span<const KNTag> tags, std::span<const KNTag> otherTags) {
  return tags.empty() ||
         std::any_of(otherTags.begin(), otherTags.end(), [&](KNTag other) { return HasTag(tags, other); });
}

}  // namespace KNExtensions
}  // namespace keelson
