// Files of the built content, named relative to the content directory.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// False also for a name that leads out of the content directory.
bool HasContentFile(std::string_view file);

// These throw ContentError where HasContentFile is false.
std::string ContentFilePath(std::string_view file);
std::string ReadContentFile(std::string_view file);

}  // namespace platform
