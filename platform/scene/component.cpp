/*
 * Turns the component's own switch and its object's active state into hook calls. Refresh runs
 * after either changes and acts only on a difference from the last known state.
 */
#include "platform/scene/component.h"

#include <utility>

#include "platform/scene/hooks.h"
#include "platform/scene/scene_object.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Refresh() {
  if (!_created && _object->IsActiveInHierarchy()) {
    _created = true;
    Guarded([this] { OnCreate(); });
  }
  const bool running = _enabled && _object->IsActiveInHierarchy();
  // The new state is stored before the hook runs, so a hook that calls SetEnabled compares against
  // it.
  if (std::exchange(_running, running) == running) return;
  if (running && !_begun) Hooks::AwaitBegin(*this);
  Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::End() {
  if (std::exchange(_created, false)) Guarded([this] { OnDestroyed(); });
}

}  // namespace platform
