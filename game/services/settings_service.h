/*
 * Holds three on/off switches in one saved record and signals changes of music and sound effects.
 */
#pragma once

#include "game/services/save_service.h"
#include "platform/core/signal.h"

namespace sandbar {

// These initial values are the default when nothing readable is saved, so all three start on.
struct SettingsContainer {
  bool IsVibrations = true;
  bool IsMusic = true;
  bool IsSFX = true;
  FIELDS(IsVibrations, IsMusic, IsSFX)
};

// The player's three switches.
class SettingsService final : public IKNService {
 public:
  // Raised with the new state, before it is saved.
  Signal<bool> SFXSettingsChanged;
  Signal<bool> MusicSettingsChanged;

  void Init();
  void SaveData();

  bool IsVibration() const { return _container.IsVibrations; }
  bool IsMusic() const { return _container.IsMusic; }
  bool IsSFX() const { return _container.IsSFX; }

  // Raises no signal: a change shows only through IsVibration.
  void SetVibrationState(bool state);
  void SetMusicState(bool state);
  void SetSFXState(bool state);

 private:
  KNInject<SaveService> _saveService{this};
  KNInjectMethod _markInit{this, &SettingsService::Init};
  SettingsContainer _container;
};

}  // namespace sandbar
