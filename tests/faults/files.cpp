/*
 * Looks at a save directory from outside the game, or sets one up for a test, and turns stored
 * values into text that tests can compare. Reading, copying and creating take the store's path
 * from one helper, so they agree on its name. StoredIn works on a fresh copy of the directory,
 * while StoreIn writes to the directory itself.
 */
#include "tests/faults/files.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/preferences/store_file.h"

namespace sandbar {
namespace {

namespace fs = std::filesystem;
using namespace platform;

std::string StorePath(const TemporaryDirectory& saves) { return saves.Path() + "/preferences.db"; }

struct Describer {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(auto number) const { return fmt::format("{}", number); }
  // The debug format quotes and escapes: the text 5 becomes "5", unlike the number, and a line
  // break in it cannot split the one line that Describe gives.
  std::string operator()(const std::string& text) const { return fmt::format("{:?}", text); }
  std::string operator()(const StoredBlob& blob) const { return "blob " + (*this)(blob.bytes); }
};

}  // namespace

std::string BytesOf(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

Files FilesIn(const std::string& directory) {
  Files files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(directory)] = BytesOf(entry.path());
  }
  return files;
}

StoredValues StoredIn(const TemporaryDirectory& saves) {
  // A directory without a store gives no values and is not an error.
  if (!fs::exists(StorePath(saves))) return {};
  const TemporaryDirectory copy;
  copy.CopyFrom(saves.Path());
  return StoreFile(StorePath(copy)).ReadAll();
}

void StoreIn(const TemporaryDirectory& saves, const StoredValues& values) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values) keys.push_back(key);
  StoreFile::Create(StorePath(saves));
  StoreFile(StorePath(saves)).Write(false, keys, values);
}

std::string Describe(const StoredValue& value) { return std::visit(Describer(), value); }

std::string Describe(const StoredValues& values) {
  std::string line;
  for (const auto& [key, value] : values) line += fmt::format("{}={}; ", key, Describe(value));
  return line;
}

}  // namespace sandbar
