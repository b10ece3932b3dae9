#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/content/asset.h"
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

// A database as it ships, which can be read before the game has started.
template <class Database>
Database& Shipped(const std::string& name) {
  return dynamic_cast<Database&>(*Asset<KNDatabaseFile>::Load("databases/" + name)->database);
}

// The game that ships, without a window. Its prices and places are tuned freely, so a test reads them from the data.
class ResortTest : public GameTest {
 protected:
  // Both run until the loading screen has gone and the player can be steered.
  void Start(const PreparedSave& save = {});
  void Restart();
};

}  // namespace sandbar
