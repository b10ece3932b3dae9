#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// Sends waves along a straight line.
struct WaveSettings {
  KNPrototype wavePrototype;
  ObjectRef waveStartPoint;  // also where surfers paddle to
  ObjectRef waveEndPoint;
  ObjectRef waveContainer;
  float moveTime = 0;                     // seconds from start to end
  float spawnTime = 0;                    // seconds between waves
  Vec2 activeTime;                        // the fractions of the way between which a wave flattens
  float timer = 0;                        // seconds until the next
  std::vector<PackedEntity> PackedWaves;  // oldest first
  FIELDS(wavePrototype, waveStartPoint, waveEndPoint, waveContainer, moveTime, spawnTime, activeTime, timer)

  void Init() { PackedWaves.clear(); }
};

struct Wave {
  float currentTime = 0;  // seconds since its spawn

  void ResetInPool(const Wave&) { currentTime = 0; }
};

// The buyer is in the water.
struct InteractWithWave : IKNPoolRemove {};

}  // namespace sandbar
