/*
 * Works out a drag in an engine of its own, has a script steer the separate program with it, and
 * then opens the program's saves to see whether the cash was reached.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "tests/whole_game/whole_game_test.h"

namespace sandbar {
namespace {

TEST_F(WholeGameTest, TheMouseSteersTheRealProgramToTheStartCash) {
  constexpr float kDragPixels = 40;
  Start();
  const Entity cash = resort::PickupZoneOf(resort::PileTagged(KNTags::Stack__Start_Cash_Stack));
  const Vec2 drag = Thumb::PushFor(PositionOf(cash) - PositionOf(resort::Avatar())) * kDragPixels;
  engine.reset();

  const TemporaryDirectory windowSaves;
  // The vertical part is negated because pixels in a window count downwards.
  const std::string command =
      fmt::format("xvfb-run -a -s '-screen 0 640x640x24' '{}/tests/whole_game/steer_in_window' '{}/sandbar' '{}' {} {}",
                  SOURCE_DIRECTORY, BuildDirectory(), windowSaves.Path(), RoundToInt(drag.x), RoundToInt(-drag.y));
  ASSERT_EQ(std::system(command.c_str()), 0);

  // From here on the store is the one that the program wrote.
  application.saveDirectory = windowSaves.Path();
  Start();
  EXPECT_GT(resort::Wallet(), 0);
  EXPECT_GT(resort::The<TaskService>().GetCurrentTaskIndex().index, 0);
}

}  // namespace
}  // namespace sandbar
