#pragma once

#include "game/features/graphics_change/components.h"
#include "game/features/system_basics.h"

namespace sandbar {

// Dresses each buyer in one of its outfits.
class SetupGraphicSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<GraphicChanger, Without<GraphicsAreSet>> _undressed;
};

}  // namespace sandbar
