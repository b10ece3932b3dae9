/*
 * Plays the whole game with the automatic player, and checks its pace, its repeatability and its
 * recovery from aimless play. PlaythroughTest holds the game to time limits at several frame
 * rates. The seed test compares state hashes of complete runs. CarelessTest lets random touches
 * spoil the start, or every task, and then hands the same game to the automatic player, which must
 * still finish. Times are game time, so the limits do not depend on how fast the machine is.
 */
#include <fmt/core.h>

#include "game/features/buyer/components.h"
#include "game/features/destroy/components.h"
#include "game/features/worker/components.h"
#include "tests/playthrough/careless_player.h"
#include "tests/support/environment.h"
#include "tests/whole_game/whole_game_test.h"

namespace sandbar {
namespace {

using resort::The;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr double kMinute = 60;

template <class Kind>
int CountOnBeach() {
  return Filter<With<Kind, Spawned>>(resort::TheWorld()).Count();
}

struct Conditions {
  uint64_t seed;
  float frameRate;
};

void PrintTo(const Conditions& conditions, std::ostream* out) {
  *out << fmt::format("seed {} at {} Hz", conditions.seed, conditions.frameRate);
}

class PlaythroughTest : public WholeGameTest, public testing::WithParamInterface<Conditions> {};

TEST_P(PlaythroughTest, KeepsItsPaceFromAnEmptySaveToASaleOnTheSecondBeach) {
  application.seed = GetParam().seed;
  Playthrough& game = Start(GetParam().frameRate);
  // Read before playing, to be compared with the number of tasks that were recorded as done.
  const int taskCount = The<TaskService>().GetTaskCount();

  PlayUntil([] { return !The<TaskService>().HasTask(); });
  EXPECT_LE(game.Player().FirstSale().value(), 90);
  // Finishing too early fails as well: the tasks must take between 1200 and 2100 seconds.
  EXPECT_THAT(Time::Now(), AllOf(Ge(20 * kMinute), Le(35 * kMinute)));
  EXPECT_EQ(game.TasksDone().size(), taskCount);
  for (const Playthrough::TaskRecord& task : game.TasksDone()) {
    EXPECT_LE(task.seconds, 3 * kMinute) << task.title;
    EXPECT_LE(task.longestWait, 15) << task.title;
  }
  EXPECT_GE(CountOnBeach<Buyer>(), 24);
  EXPECT_EQ(CountOnBeach<Assistant>(), 4);

  PlayUntil([&] { return game.Player().HasFinished(); });
  EXPECT_EQ(CountOnBeach<Assistant>(), 4);
  EXPECT_FALSE(resort::IsBought(KNTags::Buildings__Bar));

  // The second beach is as good a start as the first.
  const Playthrough& resumed = Start();
  PlayUntil([&] { return resumed.Player().HasFinished(); });
}

INSTANTIATE_TEST_SUITE_P(, PlaythroughTest, testing::Values(Conditions{1, 60}, Conditions{2, 30}, Conditions{3, 144}));

TEST_F(WholeGameTest, TheSeedDecidesTheWholeGame) {
  const auto hashAfterPlaying = [this](uint64_t seed) {
    application.saveDirectory.clear();
    application.seed = seed;
    Start(30).Play();
    return Playthrough::StateHash();
  };
  const uint64_t first = hashAfterPlaying(4);
  EXPECT_NE(hashAfterPlaying(5), first);
  // Seed 4 runs again after seed 5, which shows that the hash follows the seed and not the order
  // of the runs.
  EXPECT_EQ(hashAfterPlaying(4), first);
}

// The parameter is the seed. CARELESS_SEEDS in the environment says how many to try.
class CarelessTest : public WholeGameTest, public testing::WithParamInterface<int> {
 protected:
  CarelessTest() { application.seed = GetParam(); }

  // Answers whether a pop-up came up.
  bool FoolAround(double seconds) {
    bool sawPopUp = false;
    for (const double end = Time::Now() + seconds; Time::Now() < end; RunFrames()) {
      _careless.Act();
      sawPopUp |= !AutomaticPlayer::OpenPopUp().IsMissing();
    }
    // Stops the careless player and runs a frame, so that its last touch does not linger when
    // another player takes over.
    _careless.Stop();
    RunFrames();
    return sawPopUp;
  }

 private:
  CarelessPlayer _careless{static_cast<uint64_t>(GetParam())};
};

TEST_P(CarelessTest, AStartWithoutAPlanLeavesAGameThatCanBeFinished) {
  Start();
  EXPECT_TRUE(FoolAround(8 * kMinute));
  EXPECT_GT(resort::PurchaseCount(), 0);

  // This Playthrough is set on the running engine. Start would restart the game, and the state
  // that the fooling left should be played on directly.
  Playthrough game(*engine, 30);
  game.Play();
  EXPECT_TRUE(game.Player().HasFinished()) << TaskTitle();
}

TEST_P(CarelessTest, NeitherFoolingNorQuittingAtAnyTaskIsADeadEnd) {
  RandomStream chance(GetParam());
  Start(30);
  while (The<TaskService>().HasTask()) {
    FoolAround(chance.Range(0.0f, 40.0f));
    if (chance.Value() < 0.5f) Start(30);
    // Read after the fooling and the possible restart, since the fooling may itself have completed
    // a task.
    const std::string task = TaskTitle();
    Playthrough game(*engine, 30);
    // Play ends when the title changes. "none" ends it too, for when the fooling has already
    // completed the last task and no title is left to change.
    game.Play([&] { return TaskTitle() != task || task == "none"; });
    ASSERT_FALSE(game.Player().HasGivenUp()) << task;
  }
  FoolAround(3 * kMinute);
  const Playthrough& game = Start(30);
  PlayUntil([&] { return game.Player().HasFinished(); });
}

// Range leaves out its end, so the usual 2 gives the seeds 1 and 2.
INSTANTIATE_TEST_SUITE_P(, CarelessTest, testing::Range(1, 1 + NumberFromEnvironment("CARELESS_SEEDS", 2)));

}  // namespace
}  // namespace sandbar
