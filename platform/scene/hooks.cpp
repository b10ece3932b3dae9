/*
 * Takes each component from its first enabling to its recurring hooks. Component::Refresh queues
 * it through AwaitBegin, RunBegin calls OnBegin and enters it in the lists of the hooks it
 * overrides, and the other runs go through those lists.
 */
#include "platform/scene/hooks.h"

#include <utility>

#include "platform/core/per_engine.h"

namespace platform {
namespace {

void Run(std::vector<Handle<Component>>& components, void (Component::*hook)()) {
  std::erase_if(components, [](Handle<Component> component) { return !component; });
  // Components made by these hooks go to `_beginning`, so this list stays as it is during the
  // loop.
  for (const Handle<Component> component : components) {
    if (component->IsActiveAndEnabled()) Guarded([&] { (*component.*hook)(); });
  }
}

}  // namespace

void Hooks::AwaitBegin(Component& component) { PerEngine<Hooks>()._beginning.push_back(component); }

void Hooks::RunBegin() {
  auto& hooks = PerEngine<Hooks>();
  // The list grows while a hook activates or makes more objects.
  for (size_t i = 0; i < hooks._beginning.size(); ++i) {
    Component* component = hooks._beginning[i].Get();
    // One switched off meanwhile leaves the queue with `_begun` still false, so Refresh queues it
    // again later. One switched off and on again is queued twice, and the exchange skips its
    // second entry.
    if (!component || !component->_running || std::exchange(component->_begun, true)) continue;
    if (component->_hasPhysicsStep) hooks._physicsStep.push_back(component);
    if (component->_hasFrame) hooks._frame.push_back(component);
    if (component->_hasAfterFrame) hooks._afterFrame.push_back(component);
    Guarded([component] { component->OnBegin(); });
  }
  hooks._beginning.clear();
}

void Hooks::RunPhysicsStep() { Run(PerEngine<Hooks>()._physicsStep, &Component::OnPhysicsStep); }
void Hooks::RunFrame() { Run(PerEngine<Hooks>()._frame, &Component::OnFrame); }
void Hooks::RunAfterFrame() { Run(PerEngine<Hooks>()._afterFrame, &Component::OnAfterFrame); }

}  // namespace platform
