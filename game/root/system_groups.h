// The systems of the three groups, in the order in which they run.
#pragma once

#include "game/sandbar.h"
#include "platform/ecs/system_group.h"

namespace sandbar {

void AddFixedStepSystems(SystemGroup& systems);
void AddFrameSystems(SystemGroup& systems);
void AddAfterFrameSystems(SystemGroup& systems);

}  // namespace sandbar
