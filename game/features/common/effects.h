#pragma once

#include "game/sandbar.h"
#include "platform/graphics/particle_system.h"
#include "platform/scene/scene_object.h"

namespace sandbar {

// From the start, whatever it was doing.
inline void Replay(ParticleSystem& effect) {
  effect.Object().SetActive(false);
  effect.Object().SetActive(true);
  effect.Play();
}

}  // namespace sandbar
