#pragma once

#include "tests/game/game_test.h"

namespace sandbar {

// The game's own context scene on a real store, with small databases, an empty level and a bare interface.
class ServicesTest : public GameTest {
 protected:
  ServicesTest();

  void Start() { StartFromLoader(); }
  // Returns once the second beach is being played.
  void SailToNextBeach();
};

}  // namespace sandbar
