#pragma once

#include <vector>

#include "framework/physics/events_providers.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/layers.h"

namespace keelson {

// A trigger without a collider: at each physics step it asks what is in its volume. The volume moves with the object,
// but its size is not scaled.
class KNTriggerCastEventsProvider : public KNPhysicsEventsProvider {
 public:
  void Setup(World& world, PackedEntity entity) override;
  void OnPhysicsStep() override;

  FIELDS(hitCount, layerMask)
  void AfterRead(const Reader& reader) const;

 protected:
  virtual void ClearData();
  virtual void CheckEvents();
  // Fills Colliders and sets Count.
  virtual void CheckColliders() = 0;

  int hitCount = 10;  // the most colliders that one step notices; from 0 to 4096
  LayerMask layerMask;
  std::vector<Handle<Collider>> Colliders;
  int Count = 0;

 private:
  template <class T>
  void Publish(const OrderedSet<PackedEntity>& entities) const;

  OrderedMap<PackedEntity, bool> _entitiesDictionary;  // those inside, and whether this step has seen them
  OrderedSet<PackedEntity> _enterHashSet, _stayHashSet, _exitHashSet;
};

// Its box stays aligned with the world's axes.
class KNBoxTriggerCastEventsProvider final : public KNTriggerCastEventsProvider {
 public:
  platform::Bounds& Bounds() { return bounds; }
  FIELDS_AFTER(KNTriggerCastEventsProvider, bounds)

 private:
  void CheckColliders() override;

  platform::Bounds bounds{Vec3(0), Vec3(1)};
};

class KNCapsuleTriggerCastEventsProvider final : public KNTriggerCastEventsProvider {
 public:
  Vec3& Point1() { return point1; }
  Vec3& Point2() { return point2; }
  float& Radius() { return radius; }
  FIELDS_AFTER(KNTriggerCastEventsProvider, point1, point2, radius)

 private:
  void CheckColliders() override;

  Vec3 point1{0};
  Vec3 point2{0, 4, 0};
  float radius = 2;
};

class KNSphereTriggerCastEventsProvider final : public KNTriggerCastEventsProvider {
 public:
  Vec3& Center() { return center; }
  float& Radius() { return radius; }
  FIELDS_AFTER(KNTriggerCastEventsProvider, center, radius)

 private:
  void CheckColliders() override;

  Vec3 center{0};
  float radius = 2;
};

}  // namespace keelson
