#pragma once

#include <string>
#include <string_view>

namespace platform {

// A new, empty directory that goes when this object does.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::string& Path() const { return _path; }
  // Makes the folders on the way.
  void Write(const std::string& file, std::string_view bytes) const;
  void CopyFrom(const std::string& directory) const;

 private:
  std::string _path;
};

}  // namespace platform
