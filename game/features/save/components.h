#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

struct GenerateID {};

// The same in every run, as long as the object keeps its name and its place in the scene.
struct HasID {
  int id = 0;
};

}  // namespace sandbar
