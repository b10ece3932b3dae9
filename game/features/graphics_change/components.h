#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

struct BuyerGraphicData {
  ObjectRef main;
  ObjectRef swimSuit;
  FIELDS(main, swimSuit)
};

// A buyer's outfits.
struct GraphicChanger {
  std::vector<BuyerGraphicData> buyerGraphics;
  FIELDS(buyerGraphics)
};

// The outfit of this life.
struct GraphicsAreSet : IKNPoolRemove {
  int selectedIndex = 0;
};

}  // namespace sandbar
