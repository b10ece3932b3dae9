#pragma once

#include "game/data/stack_content.h"
#include "game/features/component_basics.h"
#include "platform/animation/animation_curve.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace sandbar {

inline constexpr int kNoLimit = -1;

// Columns of items, each growing upward from one anchor. The items are entities of their own.
struct Stack {
  using Column = std::vector<StackContent>;  // bottom first, items in flight included

  float pickupTime = 0;  // seconds of a flight into it
  ObjectRefs stackTargetTransforms;
  std::vector<Column> StacksContent;
  int maxObjStackCount = 0;  // or kNoLimit; the player and the staff go by their upgrades instead
  AnimationCurve moveCurve;  // extra height over a flight, from 0 to 1
  FIELDS(pickupTime, stackTargetTransforms, maxObjStackCount, moveCurve)

  void Init() { StacksContent.assign(stackTargetTransforms.size(), {}); }
  void ResetInPool(const Stack&) {
    for (Column& column : StacksContent) column.clear();
  }

  int Count() const {
    size_t count = 0;
    for (const Column& column : StacksContent) count += column.size();
    return static_cast<int>(count);
  }
};

// Asks for an item to fly into a stack. It stays on the item until that is taken out again.
struct PickupAction : IKNPoolRemove {
  PackedEntity PickupTargetPackedEntity;
  bool DestroyOnComplete = false;  // it takes no place in the stack, and goes on arrival
  bool AddToItem = false;          // the wallet is credited on arrival
  int ItemCount = 0;               // with this much
  bool TweenMove = false;          // tossed up, in place of the arc
};

// The item has been assigned to a stack.
struct WasPickup : IKNPoolRemove {
  PackedEntity stackPackedEntity;
};

// The item has landed.
struct InStack : IKNPoolRemove {};

// The item is on its arc.
struct StackMove : IKNPoolRemove {
  ObjectRef TargetTransform;  // the column's anchor
  Vec3 Offset;                // its place in the column
  float Timer = 0;            // seconds flown
  float MaxTimer = 0;
  bool DestroyOnComplete = false;
  AnimationCurve MoveCurve;

  // Every field is set for each flight, and the curve keeps its memory.
  void AutoReset() {}
};

// The item is being tossed.
struct TweenStackMove : IKNPoolRemove {
  ObjectRef TargetTransform;
  bool DestroyOnComplete = false;
  float PickTime = 0.5f;  // seconds; the toss takes three quarters of it
  Tween moveTween{};
};

// Lay this stack out every frame.
struct StackUpdate : IKNPoolRemove {};

// Asks, on an entity of its own, for the wallet to be credited.
struct StackAddItem : IKNPoolRemove {
  KNTag itemTag;
  int count = 0;
};

// Asks for everything in the stack to be despawned.
struct ClearStack : IKNPoolRemove {};

// Keeps a pickup zone from handing out another item until it runs out.
struct PickupIgnoreTimer : IKNPoolRemove {
  float Timer = 0;  // seconds left
};

// Keeps a loose item from being picked up.
struct NotPickable : IKNPoolRemove {};

// What picking an item up does.
struct Pickup {
  int count = 0;  // its worth in the wallet
  bool addToItem = false;
  bool destroyOnComplete = false;
  FIELDS(count, addToItem, destroyOnComplete)
};

// Bool parameters of an item's animator.
struct PickupAnimation {
  Handle<Animator> objectAnimator;
  std::string pickAnimatorParameter;
  std::string dropAnimatorParameter;
  FIELDS(objectAnimator, pickAnimatorParameter, dropAnimatorParameter)
};

// On an item, its height spaces a column.
struct BoundsRef {
  Bounds bounds;
  FIELDS(bounds)

  void ResetInEditor(SceneObject& object);
};

struct SphereColliderRef {
  Handle<SphereCollider> instance;
  FIELDS(instance)
};

// Fills a pile at each start, until someone has taken from it.
struct InitStackOnce {
  KNTag itemTag;
  int count = 0;
  FIELDS(itemTag, count)

  void AfterRead(const Reader& reader) const { reader.Require(count <= 1000, "count", "more than 1000"); }
};

// Shows a marker over the stack while it is full.
struct SpawnMaxIndicator {
  bool ignoreNotificationArrow = false;
  PackedEntity SpawnedMaxIndicatorPackedEntity;
  FIELDS(ignoreNotificationArrow)
};

struct MaxIndicator {
  ObjectRef graphic;
  bool ignoreNotificationArrow = false;
  PackedEntity stackPackedEntity;
  FIELDS(graphic, ignoreNotificationArrow)
};

// Makes carried items sway.
struct StackAnimation {
  float followSpeed = 0;  // a second
  float amplitude = 0;    // units for each item below and each unit a second of speed
  FIELDS(followSpeed, amplitude)
};

// The carrier holds its arms out while it carries something.
struct StackAnimateHand {};

// A pile that couriers fetch from.
struct Storage {
  ObjectRef pickupZone;
  ObjectRef dropZone;
  FIELDS(pickupZone, dropZone)
};

// Hired staff, who carry and walk as the worker upgrades say.
struct Worker {};

}  // namespace sandbar
