/*
 * Plays an effect and a sound after upgrades: the listeners set a flag, and Tick acts on it later.
 */
#include "game/features/upgrade_player/systems.h"

#include "game/features/common/effects.h"

namespace sandbar {

void UpgradePlayerFXSystem::Setup(SystemGroup&, IKNContainer&) {
  _events->AddListener(KNEvents::UI__Upgrade_Player, this, &UpgradePlayerFXSystem::OnPlayerUpgrade);
  _events->AddListener(KNEvents::UI__Upgrade_Worker, this, &UpgradePlayerFXSystem::OnBuyWorkerUpgrade);
}

void UpgradePlayerFXSystem::Tick(SystemGroup&) {
  for (auto [player, effect] : _players) {
    // Tested inside the loop, so the flag outlasts ticks without a matching player.
    if (!_pending || !IsAway(KNScreens::PopUps__Upgrade_Player) || !IsAway(KNScreens::PopUps__Upgrade_Workers)) return;
    Replay(*effect.vfx);
    _audio->PlaySound(KNTags::SFX__Upgrade);
    _pending = false;
  }
}

bool UpgradePlayerFXSystem::IsAway(KNScreen popUp) const {
  const KNScreenState state = _ui->GetScreenState(popUp);
  // Closing counts as away, so the effect need not wait for the pop-up to finish.
  return state == KNScreenState::Closed || state == KNScreenState::Closing;
}

}  // namespace sandbar
