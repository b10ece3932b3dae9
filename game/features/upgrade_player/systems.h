/*
 * Declares the link between upgrade events and their effect, which may come many ticks later
 * because the event handlers only raise a flag.
 */
#pragma once

#include "framework/events/kn_events_service.h"
#include "framework/ui/kn_ui_service.h"
#include "game/features/player/components.h"
#include "game/features/system_basics.h"
#include "game/features/upgrade_player/components.h"
#include "game/services/audio_service.h"

namespace sandbar {

// Celebrates upgrades once their pop-up is out of the way.
class UpgradePlayerFXSystem final : public KNECSSystem {
  void Setup(SystemGroup&, IKNContainer&) override;
  void Tick(SystemGroup&) override;
  void OnPlayerUpgrade(KNEvent, KNTag) { _pending = true; }
  void OnBuyWorkerUpgrade(KNEvent, KNTag) { _pending = true; }
  bool IsAway(KNScreen popUp) const;

  Filter<UpgradePlayerVFX, Player> _players;
  Injected<IKNEventsService> _events;
  Injected<IKNUIService> _ui;
  Injected<AudioService> _audio;
  // Shared by both handlers. Several upgrades bought while a pop-up is open lead to a single
  // celebration.
  bool _pending = false;
};

}  // namespace sandbar
