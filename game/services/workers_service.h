/*
 * Applies the pay-and-unlock logic of UnlockablesService to workers, by supplying their save
 * prefix and their database records.
 */
#pragma once

#include "game/services/unlockables_service.h"

namespace sandbar {

using WorkerDataContainer = UnlockableDataContainer;

class WorkersService final : public UnlockablesService {
 public:
  // Part of each worker's save key. With another value, earlier saves would not be found and
  // workers would load as locked and unpaid.
  static constexpr std::string_view Key = "Worker";

  Signal<KNTag>& OnWorkerPay = OnPay;

  WorkersService() : UnlockablesService(Key) {}

  int GetFullWorkersCount() const { return FullCount(); }
  int GetUnlockedWorkersCount() const { return UnlockedCount(); }
  const KNDatabase& Database() const override { return *_database; }

 private:
  std::vector<WorkerData>& Records() const override { return _database->WorkersData(); }

  KNInject<WorkersDatabase> _database{this};
};

}  // namespace sandbar
