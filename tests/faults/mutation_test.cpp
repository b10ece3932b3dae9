// SANDBAR_MUTATIONS sets the number of trials in each of these tests, and SANDBAR_FIRST_MUTATION the seed of the first.
// A failure names its seed, so those two also repeat it alone.
#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/services/task_service.h"
#include "tests/faults/files.h"
#include "tests/faults/mutator.h"
#include "tests/faults/trial.h"
#include "tests/support/engine_test.h"
#include "tests/support/environment.h"

namespace sandbar {
namespace {

using End = Trial::End;
using testing::ContainsRegex;

constexpr int kUsualTrials = 16;

class MutationTest : public testing::Test {
 protected:
  // `prepare` damages what the trial is given.
  void RunTrials(const std::function<void(Mutator&, Trial&)>& prepare) {
    const int first = NumberFromEnvironment("SANDBAR_FIRST_MUTATION", 0);
    const int count = NumberFromEnvironment("SANDBAR_MUTATIONS", kUsualTrials);
    for (int seed = first; seed < first + count; ++seed) {
      Mutator mutator(seed);
      Trial trial{content.Path(), AtAnyTask(mutator), static_cast<uint64_t>(seed), seed % 8 == 0};
      prepare(mutator, trial);
      SCOPED_TRACE(fmt::format("seed {}: {}\n{}", seed, _damagedFile, mutator.Account()));
      Judge(trial.Run());
      if (!_damagedFile.empty()) content.Write(_damagedFile, _shipped.at(_damagedFile));
    }
    fmt::print("{} trials: {} ran, {} ran with errors, {} were refused\n", count, _ran, _ranWithErrors, _refused);
  }

  // Damages one of the files whose paths start and end so.
  void Damage(Mutator& mutator, std::string_view start, std::string_view end, const auto& damage) {
    std::vector<std::string> files;
    for (const auto& [file, bytes] : _shipped) {
      if (file.starts_with(start) && file.ends_with(end)) files.push_back(file);
    }
    _damagedFile = files.at(mutator.Below(files.size()));
    std::string bytes = _shipped.at(_damagedFile);
    std::invoke(damage, mutator, bytes);
    content.Write(_damagedFile, bytes);
  }

  void MutateJsonIn(const std::vector<std::string_view>& places) {
    RunTrials([&](Mutator& mutator, Trial&) { Damage(mutator, mutator.AnyOf(places), ".json", &Mutator::MutateJson); });
  }

  MutationTest() { content.CopyFrom(BuiltContent()); }

  TemporaryDirectory content;

 private:
  StoredValues AtAnyTask(Mutator& mutator) const {
    if (mutator.OneIn(8)) return {{"First_Launch", true}};
    std::string tasks;
    WriteJson(tasks, TaskContainer{0, mutator.Below(_taskCount), {}});
    StoredValues stored = _busyResort;
    stored["Tasks"] = tasks;
    return stored;
  }

  void Judge(const Trial::Result& result) {
    ++(result.end == End::Refused ? _refused : result.errors > 0 ? _ranWithErrors : _ran);
    if (result.end == End::Failed) {
      ADD_FAILURE() << result.report;
    } else if (_damagedFile.empty()) {
      // Whatever a store holds, the game has a sound way to go on.
      EXPECT_TRUE(result.end == End::Ran && result.errors == 0) << result.report;
    } else if (result.end == End::Refused) {
      // A broken reference is found at the end that makes it, which may be in another file.
      EXPECT_THAT(result.report, ContainsRegex("[a-zA-Z0-9_]\\.(json|svg|wav|ttf)[:,]"));
    }
  }

  const Files _shipped = FilesIn(BuiltContent());
  const StoredValues _busyResort = BusyResort();
  const size_t _taskCount = nlohmann::json::parse(_shipped.at("databases/tasks.json"))["taskData"][0]["tasks"].size();
  std::string _damagedFile;
  int _ran = 0, _ranWithErrors = 0, _refused = 0;
};

TEST_F(MutationTest, StoredValues) {
  RunTrials([](Mutator& mutator, Trial& trial) {
    // There are many more purchases than there is anything else.
    for (const char* key : {"Tasks", "Item_Items/Cash", "Game_Time"}) {
      if (!trial.stored.contains(key) || !mutator.OneIn(3)) continue;
      StoredValues one{{key, trial.stored.extract(key).mapped()}};
      mutator.MutateStore(one);
      trial.stored.merge(one);
    }
    for (int count = 1 + mutator.Below(8); count > 0 && !trial.stored.empty(); --count)
      mutator.MutateStore(trial.stored);
  });
}

TEST_F(MutationTest, Level) { MutateJsonIn({"scenes/level"}); }
TEST_F(MutationTest, OtherScenes) { MutateJsonIn({"scenes/loader", "scenes/context", "scenes/ui", "scenes/ui"}); }
TEST_F(MutationTest, Databases) { MutateJsonIn({"databases/"}); }
TEST_F(MutationTest, Prototypes) { MutateJsonIn({"prototypes/", "prototypes/buyer", "prototypes/assistant"}); }
TEST_F(MutationTest, Assets) {
  MutateJsonIn({"models/", "models/", "animations/", "animations/", "materials/", "layers"});
}

TEST_F(MutationTest, Bytes) {
  RunTrials([this](Mutator& mutator, Trial& trial) {
    const std::string_view extensions[] = {".json", ".svg", ".svg", ".wav", ".ttf"};
    const std::string_view extension = mutator.AnyOf(extensions);
    const bool inNumber = extension == ".svg" && mutator.OneIn(2);
    Damage(mutator, "", extension, inNumber ? &Mutator::MutateNumberIn : &Mutator::DamageBytes);
    trial.withDevices = extension != ".json";
  });
}

}  // namespace
}  // namespace sandbar
