#pragma once

#include "game/services/buildings_service.h"
#include "game/services/workers_service.h"

namespace sandbar {

// Counts launches, levels and the time played.
class TechService final : public IKNService {
 public:
  bool IsFirstLaunch = false;
  int LevelCount = 0;
  int LevelLoop = 0;
  // Seconds. A float would stop counting frames after some days of play.
  double GameTime = 0;
  double PrevGameTime = 0;  // when it was last saved by the timer
  double LevelTime = 0;

  void Init();
  void UpdateGameTimer(float deltaTime);
  void OnPause(bool paused);

  void ResetLevelTime();
  void IncreaseLevelCount();
  void IncreaseLevelLoop();
  // 1 once every building and worker is bought, and 0 until then.
  int GetLevelProgress(int level) const;

 private:
  double LoadSeconds(std::string_view key);
  void SaveSeconds(std::string_view key, double seconds);

  KNInject<SaveService> _saveService{this};
  KNInject<BuildingsService> _buildingsService{this};
  KNInject<WorkersService> _workersService{this};
  KNInjectMethod _markInit{this, &TechService::Init};
  bool _isPause = false;
};

}  // namespace sandbar
