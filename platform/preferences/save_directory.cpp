/*
 * Claims the save directory for one running game and gets its store open. The constructor checks
 * access and takes the lock, so OpenStore works on files that no other game holding the lock is
 * using. Failures on the way surface as StartError, except a first finding of damage, which is
 * repaired by starting afresh.
 */
#include "platform/preferences/save_directory.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Looks at a link itself, so one that points nowhere still counts as existing.
bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

std::unique_ptr<StoreFile> OpenOrCreate(const std::string& path, StoredValues& values) {
  if (!Exists(path)) StoreFile::Create(path);
  auto file = std::make_unique<StoreFile>(path);
  values = file->ReadAll();
  return file;
}

}  // namespace

SaveDirectory::SaveDirectory(std::string path) : _path(std::move(path)) {
  std::error_code error;
  fs::create_directories(_path, error);
  if (error) FailToWrite(error.message());
  for (const std::string& each : {_path, StorePath()}) {
    if (Exists(each) && access(each.c_str(), R_OK | W_OK) != 0) FailToWrite(std::strerror(errno));
  }
  // The lock belongs to the open descriptor, so a child program that inherited it could keep the
  // directory locked after the game ends.
  _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_lock < 0) FailToWrite(std::strerror(errno));
  // On a file system that has no locks, the game goes on without one.
  if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws, so the descriptor is closed here.
    close(_lock);
    throw StartError(fmt::format("The save directory {} is in use by another running game", _path));
  }
}

SaveDirectory::~SaveDirectory() { close(_lock); }

std::unique_ptr<StoreFile> SaveDirectory::OpenStore(StoredValues& values) const {
  for (bool startedAfresh = false;; startedAfresh = true) {
    try {
      return OpenOrCreate(StorePath(), values);
    } catch (const StoreError& error) {
      // Damage is forgiven once. If the fresh store also fails, the loop ends with an error
      // instead of moving files for ever.
      if (startedAfresh || !error.IsDamage()) FailToWrite(error.what());
      MoveStoreAside(error.what());
    }
  }
}

void SaveDirectory::FailToWrite(const std::string& reason) const {
  throw StartError(fmt::format("The save directory {} cannot be written: {}", _path, reason));
}

void SaveDirectory::MoveStoreAside(const std::string& damage) const {
  std::string aside = StorePath() + ".damaged";
  // The first damaged store becomes preferences.db.damaged, the next preferences.db.damaged-2. The
  // log keeps its suffix after the new name, so that SQLite can still match the two.
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", StorePath(), number);
  // The log holds the latest saves. It goes first, since a log without a store counts as stale.
  for (const char* suffix : {"-wal", ""}) {
    std::error_code error;
    if (Exists(StorePath() + suffix)) fs::rename(StorePath() + suffix, aside + suffix, error);
    if (error) FailToWrite(error.message());
  }
  Log::Warning(
      fmt::format("The saved game is damaged ({}). It was moved to {}, and the game starts afresh", damage, aside));
}

}  // namespace platform
