/*
 * Fits the shared unlockables logic to buildings by handing the base class their key, records and
 * database.
 */
#pragma once

#include "game/services/unlockables_service.h"

namespace sandbar {

using BuildingDataContainer = UnlockableDataContainer;

class BuildingsService final : public UnlockablesService {
 public:
  static constexpr std::string_view Key = "Building";

  // Another name for the base's signal, not a second one: listeners added under either name hear
  // the same payments.
  Signal<KNTag>& OnBuildingPay = OnPay;

  BuildingsService() : UnlockablesService(Key) {}

  int GetFullBuildingsCount() const { return FullCount(); }
  int GetUnlockedBuildingsCount() const { return UnlockedCount(); }
  const KNDatabase& Database() const override { return *_database; }

 private:
  std::vector<BuildingData>& Records() const override { return _database->BuildingsData(); }

  KNInject<BuildingsDatabase> _database{this};
};

}  // namespace sandbar
