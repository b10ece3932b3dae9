/*
 * Declares the countdown that ends a Delay, whichever system added it.
 */
#pragma once

#include "game/features/common/components.h"
#include "game/features/system_basics.h"

namespace sandbar {

class DelaySystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<Delay> _waiting;
};

}  // namespace sandbar
