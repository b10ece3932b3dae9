#pragma once

#include <string>

#include "framework/core/kn_container.h"
#include "framework/core/kn_type.h"
#include "game/sandbar.h"
#include "platform/ecs/world.h"

namespace sandbar {

// Says when a step of the tutorial starts, completes or reverts. Its kinds are in TypeTable<ITutorialStepCondition>.
class ITutorialStepCondition : public Tracked {
 public:
  // A label for whoever authors the steps.
  virtual std::string GetConditionName() const = 0;
  // Initialises the condition first, unless it is already.
  virtual bool CheckCondition(World& world, IKNContainer& container) = 0;
  virtual void Init(World& world, IKNContainer& container) = 0;
  virtual void Reset() = 0;
};

// What follows the last "/" of an identifier's path.
inline std::string LastSegment(KNType identifier) {
  const std::string& path = identifier._Name();
  return path.substr(path.rfind('/') + 1);
}

}  // namespace sandbar
