#pragma once

#include <memory>
#include <string>

#include "platform/preferences/store_file.h"

namespace platform {

// The directory that holds the store. One running game has it at a time, until this object or its process ends.
class SaveDirectory {
 public:
  // Makes the directory if need be. Throws StartError when it cannot be written or another game has it.
  explicit SaveDirectory(std::string path);
  ~SaveDirectory();
  SaveDirectory(const SaveDirectory&) = delete;
  SaveDirectory& operator=(const SaveDirectory&) = delete;

  // Opens the store and reads it into `values`. A damaged one is moved aside and replaced by an empty one.
  std::unique_ptr<StoreFile> OpenStore(StoredValues& values) const;
  std::string StorePath() const { return _path + "/preferences.db"; }

 private:
  [[noreturn]] void FailToWrite(const std::string& reason) const;
  void MoveStoreAside(const std::string& damage) const;

  std::string _path;
  int _lock = -1;  // a descriptor of the directory itself, so that locking leaves no file behind
};

}  // namespace platform
