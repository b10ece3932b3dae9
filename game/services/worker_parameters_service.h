/*
 * Gives the shared parameter logic of ParametersService its worker side: the "Worker" name, the
 * upgrade event and the database that holds the records. The worker-named methods only forward to
 * the base.
 */
#pragma once

#include "game/data/generated/vocabulary.h"
#include "game/services/parameters_service.h"

namespace sandbar {

using WorkerParameterDataContainer = ParameterDataContainer;

class WorkerParametersService final : public ParametersService {
 public:
  // Another name for the base's signal, not a second one: a listener on either hears the same
  // upgrades.
  Signal<KNTag, int>& WorkerParameterUpgraded = ParameterUpgraded;

  WorkerParametersService() : ParametersService("Worker", KNEvents::UI__Upgrade_Worker) {}

  const Asset<Sprite>& GetWorkerParameterIcon(KNTag tag) const { return GetParameterIcon(tag); }
  const std::string& GetWorkerParameterName(KNTag tag) const { return GetParameterName(tag); }
  void OnUpgradeWorkerParameter(KNEvent event, KNTag tag) { OnUpgradeParameter(event, tag); }
  const KNDatabase& Database() const override { return *_database; }

 private:
  std::vector<WorkerParameterData>& Records() const override { return _database->Parameters(); }

  KNInject<WorkerParametersDatabase> _database{this};
};

}  // namespace sandbar
