/*
 * Finds a wish's icons by item tag, searching the database on each call, and turns a missing
 * record into an exception so that callers need no null check.
 */
#pragma once

#include <stdexcept>

#include "framework/core/kn_inject.h"
#include "game/data/bubbles_database.h"

namespace sandbar {

// The icons of wishes. An item that has none is an error.
class BubblesService final : public IKNService {
 public:
  const BubbleData& GetBubbleData(KNTag itemTag) const {
    const BubbleData* data = FindByTag(_database->BubblesData(), itemTag, &BubbleData::itemTag);
    if (!data) throw std::out_of_range("The " + itemTag._Name() + " could not be found");
    return *data;
  }

  // Both icon getters go through GetBubbleData, so they throw for an unknown tag too.
  const Asset<Sprite>& GetHasItemIcon(KNTag itemTag) const { return GetBubbleData(itemTag).hasItemIcon; }
  const Asset<Sprite>& GetHasNotItemIcon(KNTag itemTag) const { return GetBubbleData(itemTag).hasNotItemIcon; }

 private:
  KNInject<BubblesDatabase> _database{this};
};

}  // namespace sandbar
