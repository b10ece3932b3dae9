#pragma once

#include "framework/core/keelson.h"
#include "platform/graph/fsm_owner.h"
#include "platform/scene/scene_object.h"

namespace keelson {

// Has a pooled object's graph begin anew for each of its lives.
struct FSMOwnerRef {
  Handle<FSMOwner> instance;
  FIELDS(instance)

  void ResetInPool(const FSMOwnerRef&) const { instance->RestartBehaviour(); }
};

}  // namespace keelson
