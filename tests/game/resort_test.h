#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "tests/game/game_test.h"

namespace sandbar {

// Progress to start a game on. What is left out is as in a new game.
struct PreparedSave {
  std::vector<KNTag> bought{};  // buildings and workers
  int task = 0;                 // of the first level; kTasksDone for none
  std::optional<int> cash{};
  std::vector<std::pair<KNTag, int>> playerLevels{};
  std::vector<std::pair<KNTag, int>> workerLevels{};
};

inline constexpr int kTasksDone = -1;

// The game that ships, without a window. Its prices and places are tuned freely, so a test reads them from the data.
class ResortTest : public GameTest {
 protected:
  // Both run until the loading screen has gone and the player can be steered.
  void Start(const PreparedSave& save = {});
  void Restart();
};

}  // namespace sandbar
