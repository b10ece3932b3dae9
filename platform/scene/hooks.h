#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {

// Runs the recurring hooks of the components that have begun, in the order in which they began.
class Hooks {
 public:
  static void RunBegin();
  static void RunPhysicsStep();
  static void RunFrame();
  static void RunAfterFrame();

 private:
  friend class Component;

  static void AwaitBegin(Component& component);

  std::vector<Handle<Component>> _beginning, _physicsStep, _frame, _afterFrame;
};

}  // namespace platform
