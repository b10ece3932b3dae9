#include "game/features/destroy/systems.h"

#include "platform/tween/tween.h"

namespace sandbar {

void DestroySystem::Tick(SystemGroup&) {
  for (auto [entity, destroy] : _doomed) {
    destroy.DelayTimer -= Time::Delta();
    if (destroy.DelayTimer > 0) continue;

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
