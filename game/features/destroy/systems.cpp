#include "game/features/destroy/systems.h"

#include "game/features/stack/stacking.h"
#include "platform/tween/tween.h"

namespace sandbar {

void DestroySystem::Tick(SystemGroup&) {
  for (auto [entity, destroy] : _doomed) {
    destroy.DelayTimer -= Time::Delta();
    if (destroy.DelayTimer > 0) continue;

    // Its items go back first, each to its own pool: left in its hands they would come along into its next life, or
    // go down with it when its own pool is full. One that a full pool or an unloaded scene has destroyed already is
    // passed over, as a throw here would keep everything after it from its pool.
    if (entity.Has<Stack>()) TakeItemsOf(entity, true, [this](Entity item) { Return(item); });
    Return(entity);
  }
}

void DestroySystem::Return(Entity entity) const {
  SceneObject& object = ObjectOf(entity);
  Tweens::Kill(object);
  for (const auto& child : object.Children()) Tweens::Kill(*child);
  entity.Remove<Spawned>();
  if (!_pools->Despawn(object)) {
    object.Destroy();
    entity.Delete();
  }
}

}  // namespace sandbar
