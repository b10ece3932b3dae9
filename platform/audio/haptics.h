#pragma once

#include "platform/core/per_engine.h"
#include "platform/core/signal.h"

namespace platform {

enum class HapticPreset { Selection, LightImpact };

class Haptics {
 public:
  static void Play(HapticPreset preset) { Played()(preset); }

  // Whoever has a motor listens here.
  static Signal<HapticPreset>& Played() { return PerEngine<Haptics>()._played; }

 private:
  Signal<HapticPreset> _played;
};

}  // namespace platform
