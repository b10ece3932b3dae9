#pragma once

namespace platform {

// Makes the platform's components and graph nodes known to content.
void RegisterPlatformTypes();

}  // namespace platform
