/*
 * Keeps launch, level and play-time counters in memory and mirrors them into the save. Init has to
 * run first, as it fills the counters that the other methods add to and write back. Time grows
 * with each timer update but is saved only at intervals, while level counters are saved at once.
 */
#include "game/services/tech_service.h"

#include "game/utils/saturating.h"

namespace sandbar {

namespace {

constexpr std::string_view kFirstLaunchKey = "First_Launch";
constexpr std::string_view kLevelCountKey = "Level_Count";
constexpr std::string_view kLevelLoopKey = "Level_Loop";
constexpr std::string_view kGameTimeKey = "Game_Time";
constexpr std::string_view kLevelTimeKey = "Level_Time";
constexpr double kSaveInterval = 5;  // seconds of play

}  // namespace

void TechService::Init() {
  IsFirstLaunch = _saveService->Load(kFirstLaunchKey, true);
  // Follows the load, so this session still sees true on a first launch and later ones see false.
  _saveService->Save(kFirstLaunchKey, false);
  LevelCount = _saveService->Load(kLevelCountKey, 0);
  LevelLoop = _saveService->Load(kLevelLoopKey, 0);
  PrevGameTime = GameTime = LoadSeconds(kGameTimeKey);
  LevelTime = LoadSeconds(kLevelTimeKey);
}

void TechService::UpdateGameTimer(float deltaTime) {
  if (_isPause) return;
  GameTime += deltaTime;
  LevelTime += deltaTime;
  if (GameTime - PrevGameTime < kSaveInterval) return;
  // Moves the mark to the present, so the next save is due after another full interval: saved at
  // 12, the next comes at 17 or just after.
  PrevGameTime = GameTime;
  const SaveService::Transaction transaction(*_saveService);
  SaveSeconds(kGameTimeKey, GameTime);
  SaveSeconds(kLevelTimeKey, LevelTime);
}

void TechService::OnPause(bool paused) {
  _isPause = paused;
  SaveSeconds(kGameTimeKey, GameTime);
}

void TechService::ResetLevelTime() { SaveSeconds(kLevelTimeKey, LevelTime = 0); }
void TechService::IncreaseLevelCount() {
  _saveService->Save(kLevelCountKey, LevelCount = SaturatingAdd(LevelCount, 1));
}
void TechService::IncreaseLevelLoop() { _saveService->Save(kLevelLoopKey, LevelLoop = SaturatingAdd(LevelLoop, 1)); }

int TechService::GetLevelProgress(int) const {
  const int all = _buildingsService->GetFullBuildingsCount() + _workersService->GetFullWorkersCount();
  const int bought = _buildingsService->GetUnlockedBuildingsCount() + _workersService->GetUnlockedWorkersCount();
  // Whole-number division: 7 of 8 gives 0, and 8 of 8 gives 1. The check avoids dividing by zero
  // when nothing is for sale.
  return all == 0 ? 0 : bought / all;
}

double TechService::LoadSeconds(std::string_view key) {
  const float seconds = _saveService->Load(key, 0.0f);
  // Written so that NaN fails it as well as a negative number; both are reported and become 0.
  if (seconds >= 0) return seconds;
  _saveService->ReportDamage(key, "is not a length of time");
  return 0;
}

void TechService::SaveSeconds(std::string_view key, double seconds) {
  _saveService->Save(key, static_cast<float>(seconds));
}

}  // namespace sandbar
