/*
 * Keeps a list of touching pairs from step to step and turns its changes into hooks. A step first
 * brings the colliders up to date, then searches around those that have moved, and only then
 * reports, so hooks run after the search is complete. Hooks may disable colliders, which ends
 * pairs in the middle of reporting. Ended pairs are therefore blanked in place, so that indexes
 * stay valid, and are erased when the next step starts.
 */
#include "platform/physics/collision_world.h"

#include <utility>

namespace platform {
namespace {

constexpr float kContactReach = 0.01f;  // solids this near each other are in contact

}  // namespace

void CollisionWorld::Add(Collider& collider) { _layers.at(collider.Object().Layer()).push_back(&collider); }

// Only the list of the object's present layer is searched, so the layer must be the one it had in
// Add.
void CollisionWorld::Remove(Collider& collider) {
  std::erase(_layers.at(collider.Object().Layer()), &collider);
  for (size_t i = 0; i < _pairs.size(); ++i) {
    if (_pairs[i].first == &collider || _pairs[i].second == &collider) End(i);
  }
}

void CollisionWorld::Step() {
  std::erase_if(_pairs, [](const Pair& pair) { return !pair.first; });
  _moved.clear();
  ForEachOn({}, [this](Collider& collider) {
    collider.Follow();
    if (collider._moved) _moved.push_back(&collider);
  });

  // Pairs at rest keep touching without being measured. The others must be found again below, or
  // they end.
  for (Pair& pair : _pairs) pair.touching = !pair.first->_moved && !pair.second->_moved;
  for (Collider* collider : _moved) FindPairsOf(*collider);
  for (size_t i = 0; i < _pairs.size(); ++i) _pairs[i].touching ? Report(i) : End(i);
}

void CollisionWorld::FindPairsOf(Collider& collider) {
  const Extent reach = collider._extent.Grown(kContactReach);
  // Of two that have moved, the later finds the pair; this also keeps a collider from finding itself.
  ForEachOn(Layers::Meeting(collider.Object().Layer()), [&](Collider& other) {
    if (other._moved || !other._extent.Overlaps(reach) || &other.Object() == &collider.Object()) return;
    const bool isOverlap = collider.isTrigger || other.isTrigger;
    if (!isOverlap && !collider._hasBody && !other._hasBody) return;
    const Gap gap = Measure(collider.Shape(), other.Shape());
    // Two solids 0.005 apart are in contact, but a trigger 0.005 from a solid does not overlap it.
    if (gap.distance > (isOverlap ? 0 : kContactReach)) return;
    Pair& pair = PairOf(collider, other);
    pair = {&collider, &other, gap, isOverlap, true, pair.begun};
  });
  // Cleared only after the search: if A and B have both moved, A's search skips B, and B's then
  // finds A.
  collider._moved = false;
}

// The collider that searched is stored as the first, so a known pair can turn round between steps
// and both orders must match.
CollisionWorld::Pair& CollisionWorld::PairOf(Collider& one, Collider& other) {
  for (Pair& pair : _pairs) {
    if ((pair.first == &one && pair.second == &other) || (pair.first == &other && pair.second == &one)) return pair;
  }
  return _pairs.emplace_back();
}

void CollisionWorld::Report(size_t index) {
  // A copy, because a hook may blank the entry. `begun` is set before the hooks run, so that End
  // still tells of a pair that one of them breaks up.
  const Pair pair = _pairs[index];
  const Phase phase = std::exchange(_pairs[index].begun, true) ? Phase::Stay : Phase::Begin;
  Tell(*pair.first, *pair.second, pair, phase);
  if (_pairs[index].touching) Tell(*pair.second, *pair.first, pair, phase);  // unless a hook has just ended it
}

void CollisionWorld::End(size_t index) {
  const Pair pair = std::exchange(_pairs[index], {});
  // A pair has not begun if it was already blanked, or if an earlier hook in the same step removed
  // one of its colliders before its first report.
  if (!pair.begun) return;
  Tell(*pair.first, *pair.second, pair, Phase::End);
  Tell(*pair.second, *pair.first, pair, Phase::End);
}

void CollisionWorld::Tell(Collider& told, Collider& other, const Pair& pair, Phase phase) {
  static constexpr std::array kOverlapHooks = {&Component::OnOverlapBegin, &Component::OnOverlapStay,
                                               &Component::OnOverlapEnd};
  static constexpr std::array kContactHooks = {&Component::OnContactBegin, &Component::OnContactStay,
                                               &Component::OnContactEnd};
  const auto hook = static_cast<size_t>(phase);
  const Contact contact{other, pair.gap.point, &told == pair.first ? pair.gap.normal : -pair.gap.normal};
  told.Object().ForEachComponent([&](Component& component) {
    Guarded([&] {
      pair.isOverlap ? (component.*kOverlapHooks[hook])(contact.collider) : (component.*kContactHooks[hook])(contact);
    });
  });
}

}  // namespace platform
