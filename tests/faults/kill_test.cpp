#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <sstream>

#include "game/root/start_game.h"
#include "platform/core/random.h"
#include "platform/preferences/preferences.h"
#include "tests/faults/files.h"
#include "tests/faults/process.h"
#include "tests/playthrough/playthrough.h"
#include "tests/support/engine_test.h"
#include "tests/support/environment.h"

namespace sandbar {
namespace {

constexpr std::string_view kSaving = "saving ";
constexpr std::string_view kReturned = "returned";
constexpr int kSavesInAllLives = 2400;  // about half of a game
constexpr int kLongestStartMicroseconds = 60'000;

// Prints everything that the game holds as saved, at each change and before any of it can reach the disk. After a frame
// it prints that those saves have returned.
class Witness final : public Tracked {
 public:
  Witness() { Preferences::ValueSet().Add(this, &Witness::OnValueSet); }

  void EndFrame() {
    if (std::exchange(_saved, false)) fmt::print(stderr, "{}\n", kReturned);
  }

 private:
  void OnValueSet(const StoredValues& values) {
    fmt::print(stderr, "{}{}\n", kSaving, Describe(values));
    _saved = true;
  }

  bool _saved = false;
};

[[noreturn]] int PlayUntilKilled(const TemporaryDirectory& saves, uint64_t seed) {
  Engine engine({.contentDirectory = BuiltContent(), .saveDirectory = saves.Path(), .seed = seed});
  Witness witness;
  StartGame();
  for (Playthrough game(engine, 30);; witness.EndFrame()) game.Step();
}

// What the store may hold after a kill: the last save that is known to have returned, or any that was begun after it.
std::vector<std::string> SoundStores(const std::string& atStart, const std::string& testimony) {
  std::vector<std::string> stores{atStart};
  std::istringstream lines(testimony.substr(0, testimony.rfind('\n') + 1));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kSaving)) {
      stores.push_back(line.substr(kSaving.size()));
    } else {
      EXPECT_EQ(line, kReturned) << "the game had something to report";
      stores = {stores.back()};
    }
  }
  return stores;
}

// Any moment must do, but some are more telling: while the store is opened, and while it is written.
void AwaitAMoment(Process& game, RandomStream& random, int mostSaves) {
  if (random.Range(0, 4) == 0) {
    usleep(RoundToInt(kLongestStartMicroseconds * std::pow(random.Value(), 3.0f)));
    return;
  }
  for (int saves = random.Range(1, mostSaves); saves > 0; --saves) game.Await(kSaving);
  if (random.Range(0, 2) == 0) usleep(random.Range(0, 5000));
}

TEST(KillTest, EverySaveThatReturnedIsKeptAndTheGameCanBeFinished) {
  const int kills = NumberFromEnvironment("SANDBAR_KILLS", 36);
  const TemporaryDirectory saves;
  RandomStream random(kills);
  std::string stored;
  for (int life = 0; life < kills; ++life) {
    Process game([&] { return PlayUntilKilled(saves, life); });
    AwaitAMoment(game, random, 2 + 2 * kSavesInAllLives / kills);
    game.Signal(SIGKILL);
    ASSERT_EQ(game.ExitCode(), 128 + SIGKILL) << game.Output();

    const std::vector<std::string> sound = SoundStores(stored, game.Output());
    stored = Describe(StoredIn(saves));
    ASSERT_THAT(sound, testing::Contains(stored)) << "after kill " << life;
  }

  Process lastLife(std::vector<std::string>{BuildDirectory() + "/playthrough", "--save", saves.Path()});
  EXPECT_EQ(lastLife.ExitCode(), 0) << "from " << stored;
  fmt::print("{}", lastLife.Output());
}

constexpr std::string_view kCashKey = "Item_Items/Cash";

int CashIn(const StoredValues& values) {
  const auto found = values.find(kCashKey);
  return found == values.end() ? 0 : std::stoi(std::get<std::string>(found->second));
}

// Kills the game from inside at the first save that follows one which took cash, which is where the purchase that took
// it is being booked. It says what was held before.
class KillerAtPurchase final : public Tracked {
 public:
  KillerAtPurchase() { Preferences::ValueSet().Add(this, &KillerAtPurchase::OnValueSet); }

 private:
  void OnValueSet(const StoredValues& values) {
    const int cash = CashIn(values);
    if (_held) {
      fmt::print(stderr, "held {}, then saving {}\n", *_held, Describe(values));
      std::raise(SIGKILL);
    }
    if (cash < _cash) _held = _cash;
    _cash = cash;
  }

  int _cash = 0;
  std::optional<int> _held;
};

// The first thing that the game buys is paid for at a pay zone, one drop after another. Each drop takes the cash and
// books it in one go: a kill between the two, were they saved apart, would leave the cash taken and nothing paid.
TEST(KillTest, AKillAsADropIsSavedLeavesTheCashThatItWouldHavePaid) {
  const TemporaryDirectory saves;
  Process game([&] {
    Engine engine({.contentDirectory = BuiltContent(), .saveDirectory = saves.Path(), .seed = 1});
    KillerAtPurchase killer;
    StartGame();
    for (Playthrough play(engine, 30);;) play.Step();
    return 0;
  });
  ASSERT_EQ(game.ExitCode(), 128 + SIGKILL) << game.Output();

  const std::string& said = game.Output();
  const size_t held = said.rfind("held ");
  ASSERT_NE(held, std::string::npos) << said;
  EXPECT_EQ(CashIn(StoredIn(saves)), std::stoi(said.substr(held + 5))) << said.substr(held);
}

}  // namespace
}  // namespace sandbar
