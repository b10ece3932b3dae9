// What began, kept on or stopped touching an entity in the last physics step. A provider on the entity's object adds
// these, and KNPhysics3DCleanSystem takes them off.
#pragma once

#include <vector>

#include "framework/core/keelson.h"
#include "platform/core/ordered_set.h"
#include "platform/ecs/world.h"
#include "platform/physics/collider.h"

namespace keelson {

struct KNTrigger3D {
  OrderedSet<PackedEntity> Other;

  void AutoReset() { Other.Clear(); }
};

struct KNTrigger3D_Enter : KNTrigger3D {};
struct KNTrigger3D_Stay : KNTrigger3D {};
struct KNTrigger3D_Exit : KNTrigger3D {};

struct KNCollision3D {
  OrderedSet<PackedEntity> Other;
  std::vector<Contact> Collisions;  // the first of each entity in Other

  void AutoReset() {
    Other.Clear();
    Collisions.clear();
  }
};

struct KNCollision3D_Enter : KNCollision3D {};
struct KNCollision3D_Stay : KNCollision3D {};
struct KNCollision3D_Exit : KNCollision3D {};

}  // namespace keelson
