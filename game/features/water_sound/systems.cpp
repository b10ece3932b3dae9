/*
 * Starts each controller's looping sound when sound effects are switched on.
 */
#include "game/features/water_sound/systems.h"

namespace sandbar {

void WaterSoundControlSystem::Tick(SystemGroup&) {
  constexpr float kFullySpatial = 1, kMinDistance = 0.5f, kMaxDistance = 10;
  const bool on = _settings->IsSFX();
  for (auto [entity, controller] : _controllers) {
    // Stores the new setting and yields the old one, so only a change from off to on plays.
    if (std::exchange(controller.soundPlayed, on) || !on) continue;
    _audio->PlaySound(controller.soundTag, true, controller.soundTransform.Get(), kFullySpatial,
                      AudioRolloffMode::Logarithmic, kMinDistance, kMaxDistance);
  }
}

}  // namespace sandbar
