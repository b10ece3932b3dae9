/*
 * Turns a name from the content into a real path and refuses whatever lies outside the content
 * directory or is not a regular file. Locate decides this for the three public functions:
 * RequireContentFile reports a refusal at the reader's place, ContentFilePath throws it, and
 * ReadContentFile opens only a path that ContentFilePath let through.
 */
#include "platform/content/content_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/content/reader.h"
#include "platform/core/application.h"
#include "platform/core/errors.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMissing = "there is no such file in the content directory";
constexpr const char* kOutside = "the path leads outside the content directory";

// What keeps the file from being read, or else null and its path. Links and ".." are resolved first, so that neither
// can lead outside.
const char* Locate(std::string_view file, fs::path& path) {
  // System calls end a name at a NUL, so the file looked up would not be the one named.
  if (file.find('\0') != std::string_view::npos) return kMissing;
  std::error_code error;
  const fs::path directory = fs::canonical(Application::Current().contentDirectory, error);
  if (error) return kMissing;
  path = fs::weakly_canonical(directory / file, error);
  if (error) return kMissing;
  // Compares whole path components, not characters: with the directory /a/content, /a/content2/x
  // differs at "content2" and is outside. An absolute file replaces the directory in the join
  // above and is judged here too.
  if (std::mismatch(directory.begin(), directory.end(), path.begin(), path.end()).first != directory.end())
    return kOutside;
  return fs::is_regular_file(path, error) ? nullptr : kMissing;
}

}  // namespace

void RequireContentFile(const Reader& reader, std::string_view field, std::string_view file, std::string_view missing) {
  fs::path path;
  const char* problem = Locate(file, path);
  if (!problem) return;
  // Tells the cases apart by address, so Locate must return these very constants.
  const std::string text = problem == kOutside ? fmt::format("{}: {}", file, kOutside) : std::string(missing);
  field.empty() ? reader.Fail(text) : reader.Require(false, field, text);
}

std::string ContentFilePath(std::string_view file) {
  fs::path path;
  if (const char* problem = Locate(file, path))
    throw ContentError(fmt::format("{}: {} {}", file, problem, Application::Current().contentDirectory));
  return path;
}

std::string ReadContentFile(std::string_view file) {
  const std::ifstream stream(ContentFilePath(file), std::ios::binary);
  if (!stream) throw ContentError(fmt::format("{}: the file cannot be read", file));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

}  // namespace platform
