#pragma once

#include "game/features/component_basics.h"
#include "platform/graphics/particle_system.h"

namespace sandbar {

struct ChangingRoom {
  ObjectRef cashStack;
  ObjectRef door;  // scaled along x
  ObjectRef dirtyGraphic;
  Handle<ParticleSystem> changeClothesFX;
  Handle<ParticleSystem> cleanFX;
  ObjectRef changingClothesPosition;
  int tipsCount = 0;                  // cash objects
  float changingClothesDuration = 0;  // seconds
  float cleaningDuration = 0;         // seconds for one cleaner
  int lockCleaningTaskIndex = 0;      // it cannot be cleaned before this task
  bool doorClosed = false;            // as last shown
  FIELDS(cashStack, door, dirtyGraphic, changeClothesFX, cleanFX, changingClothesPosition, tipsCount,
         changingClothesDuration, cleaningDuration, lockCleaningTaskIndex)
};

struct ChangingRoomsQueue {
  ObjectRefs changingRooms;  // in order of preference
  FIELDS(changingRooms)
};

struct ClothesChanged : IKNPoolRemove {};

}  // namespace sandbar
