#include "game/root/system_groups.h"

namespace sandbar {

void AddFixedStepSystems(SystemGroup&) {}
void AddFrameSystems(SystemGroup&) {}
void AddAfterFrameSystems(SystemGroup&) {}

}  // namespace sandbar
