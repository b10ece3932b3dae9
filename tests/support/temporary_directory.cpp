/*
 * Makes a uniquely named directory under the system's temporary path, fills it on request and
 * deletes it with all it holds at the end.
 */
#include "tests/support/temporary_directory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory() : _path(fs::temp_directory_path() / "sandbar-XXXXXX") {
  // mkdtemp replaces the six X's inside `_path` itself, so the string then holds the real name.
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make the directory " + _path);
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  // With an error code remove_all reports failure without a filesystem exception, which must not
  // leave a destructor.
  fs::remove_all(_path, ignored);
}

void TemporaryDirectory::Write(const std::string& file, std::string_view bytes) const {
  const fs::path path = fs::path(_path) / file;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void TemporaryDirectory::CopyFrom(const std::string& directory) const {
  fs::copy(directory, _path, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace platform
