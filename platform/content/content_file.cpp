#include "platform/content/content_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/application.h"
#include "platform/core/errors.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Links and ".." are resolved first, so that neither can lead outside.
std::optional<fs::path> Locate(std::string_view file) {
  if (file.find('\0') != std::string_view::npos) return std::nullopt;
  std::error_code error;
  const fs::path directory = fs::canonical(Application::Current().contentDirectory, error);
  if (error) return std::nullopt;
  const fs::path path = fs::canonical(directory / file, error);
  if (error || !fs::is_regular_file(path, error)) return std::nullopt;
  const bool inside =
      std::mismatch(directory.begin(), directory.end(), path.begin(), path.end()).first == directory.end();
  return inside ? std::optional(path) : std::nullopt;
}

}  // namespace

bool HasContentFile(std::string_view file) { return Locate(file).has_value(); }

std::string ContentFilePath(std::string_view file) {
  if (const auto path = Locate(file)) return *path;
  throw ContentError(fmt::format("{}: there is no such file in the content directory {}", file,
                                 Application::Current().contentDirectory));
}

std::string ReadContentFile(std::string_view file) {
  const std::ifstream stream(ContentFilePath(file), std::ios::binary);
  if (!stream) throw ContentError(fmt::format("{}: the file cannot be read", file));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

}  // namespace platform
