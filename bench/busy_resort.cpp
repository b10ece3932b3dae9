/*
 * Brings a game to a steady, crowded state that benchmarks can then time. The constructor saves a
 * task state, starts the game, lets it load, builds everything up and runs on until the place has
 * filled; Sail repeats the load and the build-up on a reloaded level. Waiting here means stepping
 * fixed frames, so the seconds are game time.
 */
#include "bench/busy_resort.h"

#include <fmt/core.h>

#include "framework/events/kn_events_service.h"
#include "game/features/buyer/components.h"
#include "game/root/start_game.h"
#include "game/services/buildings_service.h"
#include "game/services/game_settings_service.h"
#include "game/services/task_service.h"
#include "game/services/tutorial_service.h"
#include "game/services/worker_parameters_service.h"
#include "game/services/workers_service.h"
#include "platform/core/command_line.h"

namespace sandbar {
namespace {

constexpr float kSecondsToLoad = 3;
constexpr float kSecondsToFill = 240;

void BuyAll(UnlockablesService& service) {
  for (const KNType name : KNTags::All()) {
    const KNTag key(name._Id(), name._Name());
    // Both services are offered the whole tag list, so tags that the given one does not hold are
    // skipped.
    if (!service.HasElement(key) || key == KNTags::Buildings__Boat) continue;
    for (const Cost& line : service.GetCost(key)) service.Pay(key, line.costTag, line.count);
  }
}

}  // namespace

BusyResort::BusyResort(int buyers, std::string saveDirectory)
    : _engine({.contentDirectory = ContentBesideProgram(), .saveDirectory = std::move(saveDirectory), .seed = 1}),
      _buyers(buyers) {
  SaveService().Save("Tasks", TaskContainer{-1, -1, {}});
  StartGame();
  RunFor(kSecondsToLoad);
  BuildUp();
  RunFor(kSecondsToFill);
}

void BusyResort::RunFor(float seconds) {
  // RunFor(3) steps 3 * 60 = 180 frames, however long they take to compute.
  for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Frame();
}

void BusyResort::Sail() {
  The<IKNEventsService>().Broadcast(KNEvents::Game__ReloadLevel);
  RunFor(kSecondsToLoad);
  BuildUp();
}

void BusyResort::BuildUp() {
  BuyAll(The<BuildingsService>());
  BuyAll(The<WorkersService>());
  // Ends only because each broadcast raises the level, until there is no next one.
  while (The<WorkerParametersService>().HasNextUpgradeLevel(KNTags::Upgrade_Parameters__Employee)) {
    The<IKNEventsService>().Broadcast(KNEvents::UI__Upgrade_Worker, KNTags::Upgrade_Parameters__Employee);
  }
  The<TutorialService>().SetFirstMainBuyerSpawned(true);
  The<TutorialService>().SetFirstJetSkiBuyerSpawned(true);

  // Whoever leaves is replaced at once, so that the count holds.
  The<GameSettingsDatabase>().UpdateRemoteData(fmt::format(
      R"({{"buyerSettings": {{"maxBuyerCount": {}, "minSpawnTime": 0.2, "maxSpawnTime": 0.4}}}})", _buyers));
  for (auto [gate, point] : All<SpawnPoint>()) {
    // Multiplying comes before dividing, so that little is lost to rounding: a limit of 4 with 45
    // buyers becomes (4 + 2) * 45 / 30 = 9.
    for (auto& limit : point.maxSpawnedCharactersData) limit.count = (limit.count + 2) * _buyers / kBuyers;
  }
}

}  // namespace sandbar
