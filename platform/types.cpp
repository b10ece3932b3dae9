#include "platform/types.h"

#include "platform/scene/object_loader.h"

namespace platform {

void RegisterPlatformTypes() {}

}  // namespace platform
