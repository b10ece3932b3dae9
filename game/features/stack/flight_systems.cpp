/*
 * Carries items from the ground or a sender into a stack. A PickupAction gets a column and one of
 * two flights, the per-frame arc (StackMove) or the tweened toss (TweenStackMove), and both finish
 * in Land. Landing adds InStack, which takes the item out of both flight filters, and may file a
 * StackAddItem that a separate system credits to the wallet.
 */
#include "game/features/stack/flight_systems.h"

#include "game/features/interaction_zone/occupancy.h"
#include "game/features/player/components.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/utils/extensions.h"
#include "platform/core/random.h"

namespace sandbar {
namespace {

Vec3 PlaceOnTopOf(const Stack::Column& column, Entity item) {
  const Entity top = column.empty() ? Entity() : FindLinked(item, column.back().StackObject);
  // Positions are centers, so both half heights are added: a top at 0.2 with half height 0.2 puts
  // an item of half height 0.1 at 0.5.
  return top ? column.back().Position + kUp * (ExtentsOf(item).y + ExtentsOf(top).y) : ExtentsOf(item);
}

// The flag is passed by value because the last step removes the component it came from.
void Land(Entity item, bool destroyOnComplete) {
  const PickupAction& action = item.Get<PickupAction>();
  if (action.AddToItem && item.Has<TagRef>()) {
    item.GetWorld().NewEntity().Add<StackAddItem>(FirstTagOf(item), action.ItemCount);
  }
  RestoreSize(item);
  item.Add<InStack>();
  if (destroyOnComplete) item.SafeAdd<Destroy>();
  item.Remove<StackMove, TweenStackMove>();
}

Vec3 RandomBetween(Vec3 min, Vec3 max) {
  return Vec3{Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
}

// Up and away, and then down to the ground under the column.
Tween StartToss(Entity item, const TweenStackMove& toss) {
  SceneObject& object = TransformOf(item);
  object.SetParent(nullptr);
  // A PickTime of 0.5 gives 0.25 s up and 0.125 s down.
  const float rise = toss.PickTime * 0.5f, fall = toss.PickTime * 0.25f;
  const Vec3 peak = object.Position() + RandomBetween({-2, 2, -2}, {2, 4, 2});
  // Local to the anchor: one at height 1.5 gives -1.5, which is world height 0 if the anchor is
  // upright and unscaled.
  const Vec3 ground = kUp * -toss.TargetTransform->Position().y;

  const auto tumble = [&object, rise] { Tweens::Rotate(object, RandomBetween(Vec3(-90), Vec3(90)), rise); };
  const auto straighten = [&object, fall] { Tweens::Rotate(object, Vec3(0), fall); };
  // The object may have gone back to its pool meanwhile.
  const auto attach = [item] {
    // Parented before the fall, so that the local move follows a walking carrier.
    if (const auto* toss = item.Find<TweenStackMove>()) TransformOf(item).SetParent(toss->TargetTransform.Get());
  };
  const auto land = [item] {
    if (const auto* toss = item.Find<TweenStackMove>()) Land(item, toss->DestroyOnComplete);
  };
  return Tweens::NewSequence(object)
      .Append(Tweens::Move(object, peak, rise).SetEase(Ease::OutQuart).OnStart(tumble))
      .AppendCallback(attach)
      .Append(Tweens::LocalMove(object, ground, fall).SetEase(Ease::InQuart).OnStart(straighten))
      .AppendCallback(land);
}

}  // namespace

Vec3 ExtentsOf(Entity item) {
  const BoundsRef* box = item.Find<BoundsRef>();
  return box ? box->bounds.Extents() : Vec3(0);
}

void StackPickupActionSystem::Tick(SystemGroup&) {
  for (auto [item] : _loose) {
    if (const Entity carrier = FirstMember(item)) SendToCarrier(item, carrier);
  }
}

void StackPickupSystem::Tick(SystemGroup&) {
  for (auto [item, action] : _sent) {
    const Entity target = FindLinked(item, action.PickupTargetPackedEntity);
    // The action stays, and is tried again next tick.
    if (!target) continue;
    if (!CanTake(target, action)) {
      // A refused item loses its request and can be sent anew.
      item.Remove<PickupAction>();
      continue;
    }

    Stack& stack = target.Get<Stack>();
    const int shortest = Extensions::GetIndexWithMinCount(stack.StacksContent);
    const ObjectRef anchor = stack.stackTargetTransforms.at(shortest);
    Stack::Column& column = stack.StacksContent.at(shortest);
    const Vec3 offset = action.DestroyOnComplete ? Vec3(0) : PlaceOnTopOf(column, item);
    // The place is taken before the flight, so the next item goes above this one and capacity
    // already counts it.
    if (!action.DestroyOnComplete) column.push_back({item, offset});

    if (action.TweenMove) {
      item.Add<TweenStackMove>(anchor, action.DestroyOnComplete);
    } else {
      // StackMove::AutoReset clears nothing, so a field left unset here would keep the value of an
      // earlier flight.
      StackMove& flight = item.Add<StackMove>();
      flight.TargetTransform = anchor;
      flight.Offset = offset;
      flight.Timer = 0;
      flight.MaxTimer = stack.pickupTime;
      flight.DestroyOnComplete = action.DestroyOnComplete;
      flight.MoveCurve = stack.moveCurve;
    }
    // A flight of no time is over before the layout has seen it.
    if (stack.pickupTime <= 0) target.SafeAdd<StackUpdate>();
    if (target.Has<Player>()) PlayFeedback(action);
    item.Add<WasPickup>(target);
  }
}

bool StackPickupSystem::CanTake(Entity target, const PickupAction& action) const {
  const Stack* stack = target.Find<Stack>();
  if (!stack || stack->StacksContent.empty()) return false;
  const int capacity = _capacities.Of(target);
  // Items in flight count: a capacity of 10 with 8 landed and 2 flying refuses another. Those
  // destroyed on arrival take no place, so they pass even when it is full.
  return action.DestroyOnComplete || capacity == kNoLimit || stack->Count() < capacity;
}

void StackPickupSystem::PlayFeedback(const PickupAction& action) const {
  constexpr float kSecondsBetweenHaptics = 0.1f;
  _vibrations->PlayVibro(HapticPreset::Selection, kSecondsBetweenHaptics);
  _audio->PlaySound(action.TweenMove ? KNTags::SFX__Cash_Register : KNTags::SFX__Collect_Resource);
}

void StackMoveSystem::Tick(SystemGroup&) {
  for (auto [item, flight] : _flying) {
    SceneObject& object = TransformOf(item);
    SceneObject& anchor = *flight.TargetTransform;
    const float t = Progress(flight.Timer, flight.MaxTimer);
    if (t < 1) {
      // Worked out anew each frame, so the arc follows a moving anchor.
      const Vec3 goal = anchor.Position() + flight.Offset + kUp * flight.MoveCurve.Evaluate(t);
      object.SetParent(nullptr);
      // Starts from the current pose, not the launch pose: at t = 0.25 it covers a quarter of what
      // is left, so the item closes in faster and faster.
      object.SetPose(Lerp(object.Position(), goal, t), Nlerp(object.Rotation(), anchor.Rotation(), t));
      flight.Timer += Time::Delta();
    } else {
      // The lerp stops short of t = 1, so the exact pose is set here.
      object.SetParent(&anchor, Keep::LocalPose);
      object.SetLocalPosition(flight.Offset);
      object.SetLocalRotation(Quat());
      Land(item, flight.DestroyOnComplete);
    }
  }
}

void TweenStackMoveSystem::Tick(SystemGroup&) {
  for (auto [item, toss] : _tossed) {
    // The stored tween keeps the toss from being started again every tick.
    if (!toss.moveTween) toss.moveTween = StartToss(item, toss);
  }
}

void StackAddItemSystem::Tick(SystemGroup&) {
  for (auto [request, credit] : _credits) {
    _items->Add(credit.itemTag, credit.count);
    _events->Broadcast(KNEvents::Tutorial__AddToItems, credit.itemTag, credit.count);
    // Removed last, since `credit` refers to this component; leaving it would credit the wallet
    // again next tick.
    request.Remove<StackAddItem>();
  }
}

}  // namespace sandbar
