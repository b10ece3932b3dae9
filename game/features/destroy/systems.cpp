#include "game/features/destroy/systems.h"

#include "game/features/stack/stacking.h"
#include "platform/tween/tween.h"

namespace sandbar {

void DestroySystem::Tick(SystemGroup&) {
  for (auto [entity, destroy] : _doomed) {
    destroy.DelayTimer -= Time::Delta();
    if (destroy.DelayTimer > 0) continue;

    // Or they would still be in its hands in its next life. One that a full pool or an unloaded scene has destroyed
    // already is passed over, as a throw here would keep everything after it from its pool.
    if (entity.Has<Stack>()) DestroyItemsOf(entity, true);
    SceneObject& object = ObjectOf(entity);
    Tweens::Kill(object);
    for (const auto& child : object.Children()) Tweens::Kill(*child);
    entity.Remove<Spawned>();
    if (!_pools->Despawn(object)) {
      object.Destroy();
      entity.Delete();
    }
  }
}

}  // namespace sandbar
