#pragma once

#include "game/services/settings_service.h"
#include "platform/audio/haptics.h"
#include "platform/core/time.h"

namespace sandbar {

// Haptic feedback, while it is switched on.
class VibrationsService final : public IKNService {
 public:
  void Init() {}

  void PlayVibro(HapticPreset pattern) {
    if (!_settingsService->IsVibration()) return;
    Haptics::Play(pattern);
    _prevVibroTime = Time::RealtimeSinceStartup();
  }

  // Only when more than `minInterval` seconds have passed since the last vibration.
  void PlayVibro(HapticPreset pattern, float minInterval) {
    if (Time::RealtimeSinceStartup() - _prevVibroTime > minInterval) PlayVibro(pattern);
  }

  double PrevVibroTime() const { return _prevVibroTime; }  // real seconds since the start

 private:
  KNInject<SettingsService> _settingsService{this};
  KNInjectMethod _markInit{this, &VibrationsService::Init};
  double _prevVibroTime = 0;
};

}  // namespace sandbar
