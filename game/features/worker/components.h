#pragma once

#include "game/features/component_basics.h"

namespace sandbar {

// Where a hired worker appears.
struct WorkerPoint {
  KNTag knTag;
  bool justEnable = false;  // it stands in the scene as `enableObject`; otherwise it is spawned from `knPrototype`
  KNPrototype knPrototype;
  ObjectRef enableObject;
  FIELDS(knTag, justEnable, knPrototype, enableObject)
};

// The worker point's worker has been put into the world.
struct WorkerHired {};

// On a worker point: the counter that its worker mans.
struct ObjectLink {
  ObjectRef linkedObject;
  FIELDS(linkedObject)
};

// Has one of the three roles below at a time.
struct Assistant {};

struct Cleaner : IKNPoolRemove {
  ObjectRef targetObject;  // its cleaning area
  FIELDS(targetObject)
};

NAMED_ENUM(CourierSequence, FindNewTarget, FindStorage, GoToStorage, GoToTarget, End)

struct Courier : IKNPoolRemove {
  using Sequence = CourierSequence;

  Sequence sequence = Sequence::FindNewTarget;
  FIELDS(sequence)
};

struct Relax : IKNPoolRemove {};

// A cleaning area.
struct CleanerSettings {
  ObjectRefs objectsToBeCleaned;
  ObjectRef trashContainer;
  float offset = 0;  // how far in front of a dirty object the cleaner stands
  FIELDS(objectsToBeCleaned, trashContainer, offset)
};

// A cleaner has claimed this dirty object.
struct SelectedAsTarget : IKNPoolRemove {};

// A cleaner's dirty object, or a courier's product pile.
struct ActivityTarget : IKNPoolRemove {
  PackedEntity target;
};

// Room on a product pile that couriers on their way have reserved.
struct Carry : IKNPoolRemove {
  int count = 0;
};

// Its BoundsRef is where idle assistants stroll.
struct WorkerRelaxZone {};

struct Porter {};

struct PorterNavigationSettings {
  ObjectRefs stacksForReplenishment;
  ObjectRefs navigationPoints;
  ObjectRef relaxPoint;
  int currentPoint = 0;  // the next one of the route
  FIELDS(stacksForReplenishment, navigationPoints, relaxPoint, currentPoint)
};

// A porter whom a ship supplies.
struct PorterSettings {
  ObjectRef porterObject;
  ObjectRef shiObject;
  FIELDS(porterObject, shiObject)
};

struct Ship {
  ObjectRef box;
  FIELDS(box)
};

}  // namespace sandbar
