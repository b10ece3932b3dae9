#pragma once

#include <array>
#include <bit>
#include <vector>

#include "platform/core/per_engine.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace platform {

// The enabled colliders, and which of them touch. They are listed by layer, and few layers meet, so scanning the lists
// for what has moved is cheaper than keeping a tree up to date.
class CollisionWorld {
 public:
  static CollisionWorld& Current() { return PerEngine<CollisionWorld>(); }

  void Add(Collider& collider);
  void Remove(Collider& collider);

  // Finds what touches now, and then tells the components.
  void Step();

  // Calls `visit(collider, its shape)` for those that may reach into the extent. The visitor must leave them alone.
  void ForEachNear(const Extent& extent, LayerMask layers, auto&& visit) {
    ForEachOn(layers, [&](Collider& collider) {
      collider.Follow();
      if (collider._extent.Overlaps(extent)) visit(collider, collider.Shape());
    });
  }

 private:
  enum class Phase { Begin, Stay, End };

  struct Pair {
    Collider* first = nullptr;  // both are null once it has ended
    Collider* second = nullptr;
    Gap gap{};  // of the first to the second
    bool isOverlap = false;
    bool touching = false;
    bool begun = false;
  };

  void ForEachOn(LayerMask layers, auto&& visit) {
    for (uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) {
      for (Collider* collider : _layers[std::countr_zero(bits)]) visit(*collider);
    }
  }

  void FindPairsOf(Collider& collider);
  Pair& PairOf(Collider& one, Collider& other);
  void Report(size_t pair);
  void End(size_t pair);
  static void Tell(Collider& told, Collider& other, const Pair& pair, Phase phase);

  std::array<std::vector<Collider*>, 32> _layers;
  std::vector<Collider*> _moved;
  std::vector<Pair> _pairs;  // oldest first
};

}  // namespace platform
