/*
 * Turns an animation event into a component on a chosen entity, so that ECS systems can react to
 * the animation. Setup must store the world before an event arrives, since SendEvent looks the
 * entity up in it.
 */
#pragma once

#include "framework/ecs/kn_entity_mapping_service.h"
#include "framework/ecs/kn_entity_setup.h"
#include "game/features/activities/components.h"
#include "platform/animation/animator.h"

namespace sandbar {

// Beside an animator: the animation event "SendEvent" adds a T to an entity.
template <class T>
class SendAnimationEventAuthoring : public Component, public IKNEntitySetup, public IAnimationEventReceiver {
 public:
  ObjectRef attachComponentOnObject;
  FIELDS(attachComponentOnObject)

  void Setup(World& world, PackedEntity) override { _world = world; }

  void OnAnimationEvent(std::string_view name) override {
    if (name == "SendEvent") SendEvent();
  }

  void SendEvent() const {
    // Does nothing while the object has no entity.
    if (const Entity entity = KNEntityMappingService::GetEntity(attachComponentOnObject, *_world)) entity.SafeAdd<T>();
  }

 private:
  Handle<World> _world;
};

// On a ride, RideEndSystem moves this ActivityEnds to the rider.
class SendActivityEndsAnimationEventAuthoring final : public SendAnimationEventAuthoring<ActivityEnds> {};

}  // namespace sandbar
