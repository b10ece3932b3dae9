/*
 * Pairs each item tag with two icons, one for when the item is there and one for when it is not,
 * and checks the tags after a read.
 */
#pragma once

#include <vector>

#include "framework/core/kn_database.h"
#include "game/data/tagged_records.h"
#include "platform/canvas/sprite.h"

namespace sandbar {

// What a buyer's bubble shows of a wish.
struct BubbleData {
  KNTag itemTag;
  Asset<Sprite> hasItemIcon;
  Asset<Sprite> hasNotItemIcon;
  FIELDS(itemTag, hasItemIcon, hasNotItemIcon)

  KNTag ItemTag() const { return itemTag; }
  const Asset<Sprite>& HasItemIcon() const { return hasItemIcon; }
  const Asset<Sprite>& HasNotItemIcon() const { return hasNotItemIcon; }
};

class BubblesDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Bubbles"; }
  const std::vector<BubbleData>& BubblesData() const { return bubblesData; }

  FIELDS(bubblesData)
  void AfterRead(const Reader& reader) const {
    // Two records for one tag would leave it unclear which pair of icons belongs to the item.
    RequireDistinctTags(reader, "bubblesData", bubblesData, &BubbleData::itemTag);
  }

 private:
  std::vector<BubbleData> bubblesData;
};

}  // namespace sandbar
