/*
 * Reads the switches at Init, then writes the whole record after each change.
 */
#include "game/services/settings_service.h"

namespace sandbar {

namespace {

constexpr std::string_view kKey = "Settings";

}  // namespace

void SettingsService::Init() { _container = _saveService->Load(kKey, SettingsContainer()); }

void SettingsService::SaveData() { _saveService->Save(kKey, _container); }

void SettingsService::SetVibrationState(bool state) {
  _container.IsVibrations = state;
  SaveData();
}

void SettingsService::SetMusicState(bool state) {
  // Set before the signal, so a listener that asks IsMusic gets the new state.
  _container.IsMusic = state;
  MusicSettingsChanged(state);
  SaveData();
}

void SettingsService::SetSFXState(bool state) {
  _container.IsSFX = state;
  SFXSettingsChanged(state);
  SaveData();
}

}  // namespace sandbar
