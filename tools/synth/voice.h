#pragma once

#include <cstddef>
#include <vector>

#include "tools/synth/recipe.h"

namespace synth {

using Samples = std::vector<double>;

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }

// The voice on its own, from its start. The same seed gives the same noise.
Samples RenderVoice(const Voice& voice, unsigned seed);

}  // namespace synth
