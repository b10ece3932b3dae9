#pragma once

#include <vector>

#include "framework/events/kn_events_service.h"
#include "game/data/parameters_database.h"
#include "game/services/save_service.h"

namespace sandbar {

// The saved form of an upgrade parameter.
struct ParameterDataContainer {
  int currentLevel = 0;
  FIELDS(currentLevel)

  void Setup(const ParameterData& data) { currentLevel = data.currentUpgradeLevel; }
};

// What PlayerParametersService and WorkerParametersService share: ladders of upgrades, which an event climbs. But for
// HasElement, GetData and GetDataContainer, a tag that it does not hold is a NullReferenceError.
class ParametersService : public IKNService {
 public:
  Signal<KNTag, int> ParameterUpgraded;  // with the new level, after the save

  void Init();
  void LoadData();
  // Writes the levels that have been bought back to a store that was wiped.
  void SaveData();
  bool IsInitialized() const { return _isInitialized; }

  bool HasElement(KNTag tag) const { return GetData(tag) != nullptr; }
  // The one that holds the records.
  virtual const KNDatabase& Database() const = 0;
  ParameterData* GetData(KNTag tag) const { return FindByTag(Records(), tag, &ParameterData::parameterTag); }
  std::optional<ParameterDataContainer> GetDataContainer(KNTag tag) const;

  int GetCurrentUpgradeLevel(KNTag tag) const { return Data(tag).currentUpgradeLevel; }
  bool HasNextUpgradeLevel(KNTag tag) const { return GetCurrentUpgradeLevel(tag) < Data(tag).TopLevel(); }
  float GetCurrentUpgradeValue(KNTag tag) const { return Step(tag, 0).value; }
  // At the top of the ladder the price is 0, and the value is the current one.
  int GetNextUpgradePrice(KNTag tag) const { return HasNextUpgradeLevel(tag) ? Step(tag, 1).price : 0; }
  float GetNextUpgradeValue(KNTag tag) const { return Step(tag, HasNextUpgradeLevel(tag) ? 1 : 0).value; }
  const Asset<Sprite>& GetParameterIcon(KNTag tag) const { return Data(tag).parameterIcon; }
  const std::string& GetParameterName(KNTag tag) const { return Data(tag).parameterName; }

  // The level is brought within the ladder.
  void SetCurrentUpgradeLevel(KNTag tag, int level);

  // Its payload is the tag of the parameter that goes up a level.
  KNEvent UpgradeEvent() const { return _upgradeEvent; }

 protected:
  ParametersService(std::string_view keyPrefix, KNEvent upgradeEvent)
      : _keyPrefix(keyPrefix), _upgradeEvent(upgradeEvent) {}

  virtual std::vector<ParameterData>& Records() const = 0;
  void OnUpgradeParameter(KNEvent, KNTag tag);

 private:
  ParameterData& Data(KNTag tag) const { return NotNull(GetData(tag)); }
  const ParameterUpgradeData& Step(KNTag tag, int levelsAhead) const;
  void Save(const ParameterData& data);

  KNInject<SaveService> _saveService{this};
  KNInject<IKNEventsService> _eventsService{this};
  KNInjectMethod _markInit{this, &ParametersService::Init};
  const std::string_view _keyPrefix;
  const KNEvent _upgradeEvent;
  bool _isInitialized = false;
};

}  // namespace sandbar
