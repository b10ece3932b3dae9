/*
 * Declares the system that keeps switchers in step with their zones' occupancy.
 */
#pragma once

#include "game/features/objects_switcher/components.h"
#include "game/features/system_basics.h"

namespace sandbar {

class ObjectsSwitcherSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<ObjectsSwitcher> _switchers;
};

}  // namespace sandbar
