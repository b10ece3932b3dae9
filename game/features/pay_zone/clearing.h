#pragma once

#include <vector>

#include "game/features/pay_zone/components.h"
#include "platform/physics/character_controller.h"

namespace sandbar {

// A rectangle on the sand, seen from above.
struct Plot {
  Vec2 min{0}, max{0};

  float DistanceFrom(Vec2 point) const;
};

// What a building stands on at full size: what it draws above the sand, and the solids that come with it.
std::vector<Plot> PlotsOf(SceneObject& building, const ObjectsEnabling* linked);

// Moves one who stands on the plots to the nearest place clear of them on the side that faces `front`, where the
// building was paid for, or on the camera's side when `front` lies within a plot; never across the building. The place
// is also clear of every other solid that the walker meets. Where that way is walled in, it is the nearest place round
// the building reached across the building alone, never through another solid; with none, the walker stays.
void StandClear(CharacterController& walker, const std::vector<Plot>& plots, Vec3 front);

}  // namespace sandbar
