#pragma once

#include "game/features/buyer/components.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/features/surfboard/components.h"
#include "game/features/wave/components.h"

namespace sandbar {

class WaveSpawnSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  // Counts the emitter's timer down, and reloads it when a wave is due.
  static bool CanSpawn(WaveSettings& settings);

  Filter<WaveSettings> _emitters;
  Spawner _spawner;
};

class WaveMoveSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<WaveSettings> _emitters;
};

// Keeps surfers on whatever water lies under them, tilted by its slope.
class InteractWithWaveSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<GraphicTransformRef, SurfboardGraphicRef, InteractWithWave> _surfers;
};

}  // namespace sandbar
