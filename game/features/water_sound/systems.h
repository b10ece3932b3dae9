/*
 * Declares the system that compares the sound setting with each controller's last known state and
 * starts its loop when needed.
 */
#pragma once

#include "game/features/system_basics.h"
#include "game/features/water_sound/components.h"
#include "game/services/audio_service.h"
#include "game/services/settings_service.h"

namespace sandbar {

class WaterSoundControlSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<WaterSoundController> _controllers;
  Injected<AudioService> _audio;
  Injected<SettingsService> _settings;
};

}  // namespace sandbar
