// What nearly every component is made of.
#pragma once

#include <vector>

#include "framework/ecs/components.h"
#include "framework/pools/kn_pools_service.h"
#include "framework/pools/pool_hooks.h"
#include "game/sandbar.h"
#include "platform/core/ordered_set.h"

namespace sandbar {

using ObjectRef = Handle<SceneObject>;
using ObjectRefs = std::vector<ObjectRef>;

}  // namespace sandbar
