/*
 * Binds the shared ladder logic to the player's database, the "Player" key prefix and the player's
 * upgrade event.
 */
#pragma once

#include "game/data/generated/vocabulary.h"
#include "game/services/parameters_service.h"

namespace sandbar {

using PlayerParameterDataContainer = ParameterDataContainer;

class PlayerParametersService final : public ParametersService {
 public:
  // Another name for the base signal, not a second one: a listener added through either hears the
  // same upgrades.
  Signal<KNTag, int>& PlayerParameterUpgraded = ParameterUpgraded;

  PlayerParametersService() : ParametersService("Player", KNEvents::UI__Upgrade_Player) {}

  const Asset<Sprite>& GetPlayerParameterIcon(KNTag tag) const { return GetParameterIcon(tag); }
  const std::string& GetPlayerParameterName(KNTag tag) const { return GetParameterName(tag); }
  void OnUpgradePlayerParameter(KNEvent event, KNTag tag) { OnUpgradeParameter(event, tag); }
  const KNDatabase& Database() const override { return *_database; }

 private:
  // Overrides only while PlayerParameterData is the same type as ParameterData, since vectors of
  // two types are unrelated.
  std::vector<PlayerParameterData>& Records() const override { return _database->Parameters(); }

  KNInject<PlayerParametersDatabase> _database{this};
};

}  // namespace sandbar
