/*
 * Declares the systems for visuals, each of which goes through a filter of entities on its tick
 * and holds no state of its own between ticks.
 */
#pragma once

#include "game/features/player/components.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/presentation/camera/rig.h"
#include "game/presentation/visuals/components.h"

namespace sandbar {

// Both ends are read afresh on each tick, so the line follows them wherever they move.
class RopeSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<Rope, LineRendererRef> _ropes;
};

class BubbleRotationSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<Bubble> _bubbles;
  // The last of these sets the rotation for all the bubbles.
  Cameras _cameras;
};

// Kicks up sand and leaves footprints while the player walks.
class BeachWalkVFXSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<BeachWalkVFX, Velocity, Player> _players;
};

class SelectGraphicVariantSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  // Adding the tag in Tick is what empties this filter.
  Filter<GraphicVariants, Without<GraphicVariantSelected>> _undecided;
};

// In no group.
class FootprintsSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<Footprints> _walkers;
  Spawner _spawner;
};

}  // namespace sandbar
