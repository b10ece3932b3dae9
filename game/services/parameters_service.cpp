/*
 * Loads the level of each record from the store and raises it when the upgrade event names its
 * tag. Init runs LoadData before it subscribes, so no event steps up from a level that is not
 * loaded yet. Events and direct calls meet in SetCurrentUpgradeLevel, which clamps, saves and then
 * signals.
 */
#include "game/services/parameters_service.h"

namespace sandbar {

void ParametersService::Init() {
  LoadData();
  _eventsService->AddListener(_upgradeEvent, this, &ParametersService::OnUpgradeParameter);
  _isInitialized = true;
}

void ParametersService::LoadData() {
  for (ParameterData& data : Records()) {
    const SaveKey key(_keyPrefix, data.parameterTag);
    const int saved = _saveService->Load(key, ParameterDataContainer()).currentLevel;
    // With a top level of 5, a saved 7 loads as 5, and ReportDamage copies the 7 aside.
    data.currentUpgradeLevel = std::clamp(saved, 0, data.TopLevel());
    if (data.currentUpgradeLevel != saved) _saveService->ReportDamage(key, "is not a level of its ladder");
  }
}

void ParametersService::SaveData() {
  for (const ParameterData& data : Records()) {
    // Level 0 is what a missing key loads as, so it needs no entry.
    if (data.currentUpgradeLevel > 0) Save(data);
  }
}

std::optional<ParameterDataContainer> ParametersService::GetDataContainer(KNTag tag) const {
  if (!HasElement(tag)) return std::nullopt;
  return ParameterDataContainer{GetCurrentUpgradeLevel(tag)};
}

void ParametersService::SetCurrentUpgradeLevel(KNTag tag, int level) {
  ParameterData& data = Data(tag);
  level = std::clamp(level, 0, data.TopLevel());
  // At the top, one step more clamps back to the same level, so nothing is saved or announced.
  if (level == data.currentUpgradeLevel) return;
  data.currentUpgradeLevel = level;
  Save(data);
  ParameterUpgraded(tag, level);
}

void ParametersService::OnUpgradeParameter(KNEvent, KNTag tag) {
  SetCurrentUpgradeLevel(tag, GetCurrentUpgradeLevel(tag) + 1);
}

const ParameterUpgradeData& ParametersService::Step(KNTag tag, int levelsAhead) const {
  const ParameterData& data = Data(tag);
  return data.upgradesData.at(data.currentUpgradeLevel + levelsAhead);
}

void ParametersService::Save(const ParameterData& data) {
  ParameterDataContainer container;
  container.Setup(data);
  _saveService->Save(SaveKey(_keyPrefix, data.parameterTag), container);
}

}  // namespace sandbar
