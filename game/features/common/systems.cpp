/*
 * Runs down every Delay by frame time and removes it at zero.
 */
#include "game/features/common/systems.h"

namespace sandbar {

void DelaySystem::Tick(SystemGroup&) {
  for (auto [entity, delay] : _waiting) {
    delay.time -= Time::Delta();
    if (delay.time <= 0) entity.Remove<Delay>();
  }
}

}  // namespace sandbar
