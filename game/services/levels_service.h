/*
 * Holds the current level, read at Init and saved on each SetLevel.
 */
#pragma once

#include <string>

#include "game/services/save_service.h"
#include "game/utils/saturating.h"

namespace sandbar {

class LevelsService final : public IKNService {
 public:
  void Init() { _level = _saveService->Load(kKey, 0); }

  int GetLevel() const { return _level; }
  void SetLevel(int level) { _saveService->Save(kKey, _level = level); }
  // Levels count from 0 but names from 1, so level 0 is "Level_1".
  std::string GetLevelName() const { return "Level_" + std::to_string(SaturatingAdd(_level, 1)); }

 private:
  static constexpr std::string_view kKey = "Level";

  KNInject<SaveService> _saveService{this};
  KNInjectMethod _markInit{this, &LevelsService::Init};
  int _level = 0;
};

}  // namespace sandbar
