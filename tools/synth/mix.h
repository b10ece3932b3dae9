#pragma once

#include <vector>

#include "tools/synth/voice.h"

namespace synth {

// The finished sound: one or two channels of equal length, within the recipe's peak.
std::vector<Samples> Mix(const Recipe& recipe);

}  // namespace synth
