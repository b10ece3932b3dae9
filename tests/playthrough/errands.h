#pragma once

#include <functional>
#include <optional>

#include "tests/playthrough/resort.h"

namespace sandbar {

// Everything in the game is done by walking to a zone and standing in it.
struct Errand {
  enum class Kind { Wait, Collect, Pay, Upgrade, Fetch, Stock, Serve, Clean, Bin };

  Kind kind;
  Entity zone;
  std::function<bool()> isOver;
  float patience = 6;                        // the most seconds that it is worth standing there
  std::optional<resort::Upgrade> upgrade{};  // to be bought in the pop-up that the zone opens
  bool isTreat = false;                      // a purchase that no task asks for
};

// What a sensible person would do next: the task if it can be done, or else the work that pays best for the walk. When
// `mayTreat` is set, an affordable treat comes before that work.
Errand ChooseErrand(Entity avatar, bool mayTreat);

}  // namespace sandbar
