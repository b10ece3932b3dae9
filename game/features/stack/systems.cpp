/*
 * Runs what stacks do each tick: filling, spacing, swaying, clearing and marking full ones.
 * StackUpdateSystem and StackAnimationSystem both write an item's local position; the first sets
 * its height, and the second keeps that height while it shifts the item sideways. A marker passes
 * through two systems: one spawns or despawns it by the item count, the other keeps it above the
 * top item.
 */
#include "game/features/stack/systems.h"

#include "game/data/generated/animator_hash_strings.h"
#include "game/features/save/systems.h"
#include "game/features/stack/flight_systems.h"
#include "game/utils/extensions.h"

namespace sandbar {
namespace {

void LayOut(Entity owner, const Stack::Column& column) {
  float height = 0;
  std::optional<float> halfBelow;  // none at the bottom, and above a dead entry
  for (const StackContent& entry : column) {
    const Entity item = FindLinked(owner, entry.StackObject);
    if (!item) {
      halfBelow.reset();
      continue;
    }
    const float half = ExtentsOf(item).y;
    if (halfBelow) height += *halfBelow + half;
    halfBelow = half;

    if (StackMove* flight = item.Find<StackMove>()) {
      // An item in flight gets a new offset to head for, as moving it directly would cut the
      // flight short.
      flight->Offset = kUp * height;
    } else if (item.Has<InStack>()) {
      TransformOf(item).SetLocalPosition(kUp * height);
    }
  }
}

}  // namespace

void InitStackSystem::Tick(SystemGroup&) {
  // The requests stay in place, so they are handled on a later tick.
  if (!_spawner.IsReady()) return;
  for (auto [pile, contents] : _unfilled) {
    const HasID* id = pile.Find<HasID>();
    // A pile without an ID has no save key; it keeps its request and is looked at again next tick.
    if (!id) continue;
    if (const bool taken = _saves->Load(StackKey(*id), false); !taken) {
      Fill(pile, contents);
      _saves->Save(StackKey(*id), false);
    }
    pile.Remove<InitStackOnce>();
  }
}

void InitStackSystem::Fill(Entity pile, const InitStackOnce& contents) const {
  const ObjectRefs& anchors = pile.Get<Stack>().stackTargetTransforms;
  // Deals the items out over the anchors in turn: five items on three anchors start at 0, 1, 2, 0,
  // 1. Without anchors nothing is spawned, and the modulo by zero is never reached.
  for (int i = 0; i < contents.count && !anchors.empty(); ++i) {
    SendToStack(_spawner.SpawnAt(_items->GetPrototype(contents.itemTag), *anchors[i % anchors.size()]), pile);
  }
  pile.SafeAdd<StackUpdate>();
}

// Leans each item in proportion to its index in the column, so the bottom one stays put. With a
// local speed of 2 and an amplitude of 0.1, the item at index 2 aims for 0.4. A carrier without
// Velocity has no lean, which brings its items back upright.
void StackAnimationSystem::Tick(SystemGroup&) {
  for (auto [carrier, stack, sway] : _swaying) {
    const Velocity* velocity = carrier.Find<Velocity>();
    const Vec3 lean =
        velocity ? TransformOf(carrier).InverseTransformVector(velocity->value) * sway.amplitude : Vec3(0);
    for (const Stack::Column& column : stack.StacksContent) {
      for (size_t i = 0; i < column.size(); ++i) {
        const Entity item = FindLinked(carrier, column[i].StackObject);
        if (!item || !item.Has<InStack>()) continue;
        SceneObject& object = TransformOf(item);
        // Keeps the item's current height, which LayOut has set.
        const Vec3 goal = Extensions::WithY(lean * static_cast<float>(i), object.LocalPosition().y);
        object.SetLocalPosition(Lerp(object.LocalPosition(), goal, sway.followSpeed * Time::Delta()));
      }
    }
  }
}

void StackUpdateSystem::Tick(SystemGroup&) {
  for (auto [owner, stack] : _stacks) {
    // Stacks at rest are skipped. A flight keeps its stack up to date, since items below its goal
    // may change meanwhile.
    if (!owner.Has<StackUpdate>() && !HoldsAny(owner, [](Entity item) { return item.Has<StackMove>(); })) continue;
    for (const Stack::Column& column : stack.StacksContent) LayOut(owner, column);
  }
}

void StackAnimateHandSystem::Tick(SystemGroup&) {
  for (auto [carrier, stack] : _carriers) {
    carrier.Get<AnimatorRef>().instance->SetBool(AnimatorHashStrings::InHand_b, stack.Count() > 0);
  }
}

// Compares listed items only, not those on their way. With a capacity of 5, the fifth listed item
// brings the marker and a drop to 4 removes it. The link in the settings keeps a full stack from
// getting a second one.
void SpawnMaxIndicatorSystem::Tick(SystemGroup&) {
  for (auto [owner, settings, stack] : _stacks) {
    const int capacity = _capacities.Of(owner);
    if (capacity < 0 || stack.stackTargetTransforms.empty()) continue;
    const bool full = stack.Count() >= capacity;

    if (const Entity marker = FindLinked(owner, settings.SpawnedMaxIndicatorPackedEntity)) {
      if (full) continue;
      // UpdateMaxIndicatorSystem filters on Spawned, so it no longer touches this marker.
      marker.Remove<Spawned>();
      _spawner.Despawn(marker);
      settings.SpawnedMaxIndicatorPackedEntity = {};
    } else if (full) {
      // At the stack from the start: the arrow on the screen's edge points at it before the top item has landed.
      const Entity spawned =
          _spawner.TrySpawn(KNPrototypes::Others__Max_Indicator, {PositionOf(owner), Quat(), &TransformOf(owner)});
      // The link stays empty, so the next tick tries again.
      if (!spawned) continue;
      settings.SpawnedMaxIndicatorPackedEntity = spawned;
      spawned.Get<MaxIndicator>().stackPackedEntity = owner;
      spawned.Get<MaxIndicator>().ignoreNotificationArrow = settings.ignoreNotificationArrow;
    }
  }
}

void UpdateMaxIndicatorSystem::Tick(SystemGroup&) {
  constexpr float kAboveTopItem = 2;
  for (auto [marker, indicator, transform] : _markers) {
    const Entity owner = FindLinked(marker, indicator.stackPackedEntity);
    // Must precede the lookup below, as back() on an empty column is undefined.
    if (!owner || owner.Get<Stack>().Count() == 0) continue;
    const auto& columns = owner.Get<Stack>().StacksContent;
    const Entity top = FindLinked(marker, columns[Extensions::GetIndexWithMaxCount(columns)].back().StackObject);
    if (!top) continue;

    indicator.graphic->SetActive(!IsFlying(top));
    // The marker waits where it is until the top item has landed, because only then does that
    // item's position give the stack's height.
    if (IsFlying(top)) continue;
    // The parent is set first, so that the local position is measured from the owner.
    transform.instance->SetParent(&TransformOf(owner));
    transform.instance->SetLocalPosition(kUp * (TransformOf(top).LocalPosition().y + kAboveTopItem));
    if (const Entity rig = _rigs.First()) indicator.graphic->SetRotation(ParallelToView(rig));
  }
}

void ClearStackSystem::Tick(SystemGroup&) {
  for (auto [owner] : _requests) {
    // Throws if a listed item is gone already, since skipGone keeps its default of false.
    DestroyItemsOf(owner);
    owner.Remove<ClearStack>();
  }
}

}  // namespace sandbar
