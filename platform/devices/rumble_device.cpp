/*
 * Turns played haptic presets into rumbles on the first SDL haptic device. Play is registered only
 * once the motor is open and ready for rumbling, so it can use _motor unchecked.
 */
#include "platform/devices/rumble_device.h"

#include <SDL.h>

namespace platform {
namespace {

struct Pulse {
  float strength;  // 0 to 1
  Uint32 milliseconds;
};

Pulse PulseOf(HapticPreset preset) { return preset == HapticPreset::Selection ? Pulse{0.25f, 20} : Pulse{0.5f, 45}; }

}  // namespace

RumbleDevice::RumbleDevice() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
  if (_started && SDL_NumHaptics() > 0) _motor = SDL_HapticOpen(0);
  if (_motor && SDL_HapticRumbleInit(_motor) == 0) Haptics::Played().Add(this, &RumbleDevice::Play);
}

// The motor belongs to the subsystem, so it is closed first.
RumbleDevice::~RumbleDevice() {
  if (_motor) SDL_HapticClose(_motor);
  if (_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleDevice::Play(HapticPreset preset) {
  const Pulse pulse = PulseOf(preset);
  SDL_HapticRumblePlay(_motor, pulse.strength, pulse.milliseconds);
}

}  // namespace platform
