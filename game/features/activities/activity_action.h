#pragma once

#include <string>

#include "framework/core/kn_container.h"
#include "game/sandbar.h"
#include "platform/ecs/system_group.h"

namespace sandbar {

// One step of a buyer's activity. All buyers of the activity share the one object, so what belongs to a buyer lives in
// its components. The kinds are listed in TypeTable<IActivityAction>.
class IActivityAction {
 public:
  virtual ~IActivityAction() = default;

  virtual std::string GetActionName() const = 0;
  // Before every Start.
  virtual void Init(SystemGroup& systems, IKNContainer& container) = 0;
  virtual void Start(PackedEntity characterPackedEntity) = 0;
  // Once a frame until it is true.
  virtual bool CheckCompletion(PackedEntity characterPackedEntity) = 0;
  virtual void End(PackedEntity characterPackedEntity) = 0;
};

}  // namespace sandbar
