/*
 * Turns a PreparedSave into stored progress and starts the shipped game on it, returning when the
 * player can be steered. Values go straight into a SaveService under the services' own keys,
 * before the game is up to read them.
 */
#include "tests/game/resort_test.h"

#include "game/presentation/camera/components.h"
#include "game/services/parameters_service.h"
#include "game/services/task_service.h"

namespace sandbar {
namespace {

// Marks a building or worker as unlocked with each cost line paid in full, in the authored order.
// A tag found in neither database is stopped by NotNull.
void SaveBought(SaveService& store, KNTag key) {
  const auto* building = FindByTag(Shipped<BuildingsDatabase>("buildings").BuildingsData(), key, &BuildingData::tag);
  const auto* worker = FindByTag(Shipped<WorkersDatabase>("workers").WorkersData(), key, &WorkerData::tag);
  UnlockableDataContainer saved{true, {}};
  for (const Cost& line : NotNull(building ? building : worker).cost) saved.paidCount.push_back(line.count);
  store.Save(SaveKey(building ? BuildingsService::Key : WorkersService::Key, key), saved);
}

}  // namespace

void ResortTest::Start(const PreparedSave& save) {
  SaveService store;
  for (const KNTag key : save.bought) SaveBought(store, key);
  // Zero writes nothing, as in a new game; kTasksDone is stored as level -1 with index -1.
  if (save.task != 0) store.Save("Tasks", TaskContainer{save.task == kTasksDone ? -1 : 0, save.task, {}});
  if (save.cash) store.Save(SaveKey("Item", KNTags::Items__Cash), fmt::format("{}_True", *save.cash));
  for (const auto& [tag, level] : save.playerLevels) store.Save(SaveKey("Player", tag), ParameterDataContainer{level});
  for (const auto& [tag, level] : save.workerLevels) store.Save(SaveKey("Worker", tag), ParameterDataContainer{level});
  Restart();
}

void ResortTest::Restart() {
  StartFromLoader();
  const Filter<FocusOnCameraTargetTag> focusRequests(TheWorld());
  if (!RunUntil([&] { return !Scenes::FindByPath("scenes/loader") && focusRequests.IsEmpty(); })) {
    // Throws instead of noting a failure, so no test goes on with a player that does not react.
    throw std::runtime_error("The player cannot be steered");
  }
}

}  // namespace sandbar
