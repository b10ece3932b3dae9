#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/kn_type.h"
#include "platform/core/handle.h"
#include "platform/core/ordered_map.h"

namespace keelson {

// What a code generator needs to write one class of constants.
struct KNGenerationData {
  std::string FileName;
  std::vector<std::string> Usings;
  const std::type_info* KNType = nullptr;
  OrderedMap<std::string, std::string> Properties{};  // id to path

  void AddGroup(const KNTypeContainer& group) { Properties[group._id] = group._name; }
  void AddEntries(const std::string& groupPath, const auto& entries) {
    for (const KNTypeContainer& entry : entries) Properties[entry._id] = groupPath + "/" + entry._name;
  }
};

// A data asset that the composition root binds under its own class. Its kinds are listed in TypeTable<KNDatabase>.
class KNDatabase : public Tracked {
 public:
  virtual std::string Title() const = 0;
  virtual std::string RemoteKey() const { return ""; }
  virtual std::vector<KNGenerationData> Generate() const { return {}; }
  // Overwrites the fields that the text has. It must come before the services initialise: they point into the records.
  virtual void UpdateRemoteData(const std::string& json);

  std::vector<KNGenerationData> GetGenerationData() const { return Generate(); }

  // The content file that it was read from, or else its title.
  std::string Source() const { return _source.empty() ? Title() : _source; }

 private:
  friend struct KNDatabaseFile;

  std::string _source;
};

// A content file that holds one database of any kind.
struct KNDatabaseFile {
  std::shared_ptr<KNDatabase> database;

  void Read(const Reader& reader);
};

struct KNData {};
struct KNModel {};

}  // namespace keelson
