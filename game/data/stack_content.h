#pragma once

#include "game/sandbar.h"
#include "platform/core/math.h"
#include "platform/ecs/world.h"

namespace sandbar {

// One slot of a stack's column.
struct StackContent {
  PackedEntity StackObject;
  Vec3 Position;  // the offset that the item was given when it was assigned

  bool operator==(const StackContent&) const = default;
  // Whether both hold the same item, wherever it lies.
  bool Equals(const StackContent& other) const { return StackObject == other.StackObject; }

  size_t GetHashCode() const {
    size_t hash = static_cast<size_t>(StackObject.id) * 31 + StackObject.generation;
    for (const float coordinate : {Position.x, Position.y, Position.z})
      hash = hash * 31 + std::hash<float>()(coordinate);
    return hash;
  }
};

}  // namespace sandbar
