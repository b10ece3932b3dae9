#pragma once

#include "platform/audio/haptics.h"

struct _SDL_Haptic;

namespace platform {

// Plays the running engine's haptics on the first motor that the machine has, if it has one.
class RumbleDevice : public Tracked {
 public:
  RumbleDevice();
  ~RumbleDevice() override;

 private:
  void Play(HapticPreset preset);

  bool _started;
  _SDL_Haptic* _motor = nullptr;
};

}  // namespace platform
