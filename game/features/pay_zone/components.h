#pragma once

#include "game/features/component_basics.h"
#include "platform/canvas/text.h"
#include "platform/graphics/particle_system.h"

namespace sandbar {

// Something that is active exactly while it has been bought.
struct Building {
  KNTag knTag;
  FIELDS(knTag)
};

// Takes the player's money for a building or a worker.
struct PayZone {
  KNTag knTag;
  float dropCooldown = 0;  // seconds of one flight of money; the next leaves after half of it
  bool showWhenLocked = false;
  std::vector<KNTag> lockedByPayZones;  // all must be bought first
  int lockedByTask = 0;                 // the task that must be reached first
  int step = 0;                         // drops in this visit
  FIELDS(knTag, dropCooldown, showWhenLocked, lockedByPayZones, lockedByTask)
};

struct PayZoneGraphic {
  ObjectRef graphicTransform;
  Handle<Text> cashCounter;
  ObjectRef cashIcon;
  ObjectRef lockIcon;
  float animTime = 0;     // seconds of swelling or shrinking
  float targetScale = 1;  // while someone stands in the zone
  FIELDS(graphicTransform, cashCounter, cashIcon, lockIcon, animTime, targetScale)
};

// Shown while someone stands in a locked zone.
struct PayZoneLockBubble {
  ObjectRef bubble;
  FIELDS(bubble)
};

// The zone had been paid when the level started.
struct PayZonePaid : IKNPoolRemove {};

// Objects that follow a building's bought state.
struct ObjectsEnabling {
  ObjectRefs objectsToEnable;
  ObjectRefs objectsToDisable;
  FIELDS(objectsToEnable, objectsToDisable)
};

struct BuildingUnlockVFX {
  Handle<ParticleSystem> vfx;
  FIELDS(vfx)
};

// The zone, building or worker point has yet to be set to the saved state.
struct Init {};

}  // namespace sandbar
