#pragma once

#include "game/sandbar.h"

namespace sandbar {

// Makes the features' components and activity steps known to content.
void RegisterFeatureTypes();

}  // namespace sandbar
