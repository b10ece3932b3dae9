// Files of the built content, named relative to the content directory.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Reader;

// Where content names a file: fails at `field` of the reader's value (at the value itself when empty) unless the file
// can be read, with `missing` when there is no such file and saying so when the path leads outside the content
// directory.
void RequireContentFile(const Reader& reader, std::string_view field, std::string_view file, std::string_view missing);

// These throw ContentError for a file that RequireContentFile refuses.
std::string ContentFilePath(std::string_view file);
std::string ReadContentFile(std::string_view file);

}  // namespace platform
