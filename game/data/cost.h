#pragma once

#include "framework/tags/kn_tag.h"
#include "game/sandbar.h"

namespace sandbar {

// One line of a price: an amount of one wallet item.
struct Cost {
  KNTag costTag;
  int count = 0;
  FIELDS(costTag, count)

  KNTag CostTag() const { return costTag; }
  int Count() const { return count; }

  void AfterRead(const Reader& reader) const { reader.Require(count >= 0, "count", "it is negative"); }
};

}  // namespace sandbar
