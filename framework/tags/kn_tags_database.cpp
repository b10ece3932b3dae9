#include "framework/tags/kn_tags_database.h"

#include <fmt/core.h>

#include <map>

#include "platform/core/per_engine.h"

namespace keelson {
namespace {

// The entries of the tags database that content brought last, both ways round, and the file that holds them. Later
// duplicates win, as they do in the generated constants.
struct KnownTags {
  std::string source;  // empty until content brings a tags database
  std::map<std::string, std::string, std::less<>> pathById;
  std::map<std::string, std::string, std::less<>> idByPath;
};

}  // namespace

void KNTagsDatabase::AfterRead(const Reader& reader) const {
  KnownTags& known = PerEngine<KnownTags>() = KnownTags();
  known.source = reader.File();
  for (const auto& group : _groups) {
    for (const auto& entry : group.Tags()) {
      const KNTag tag = KNTag::FromContainer(group, entry);
      known.pathById[tag._Id()] = tag._Name();
      known.idByPath[tag._Name()] = tag._Id();
    }
  }
}

void KNTag::Read(const Reader& reader) {
  KNTypeOf::Read(reader);
  const KnownTags& known = PerEngine<KnownTags>();
  // A blank id under a name is a damaged tag, not a None one.
  if (known.source.empty() || (IsNone() && _Name().empty())) return;
  const auto path = known.pathById.find(_Id());
  if (path != known.pathById.end()) {
    if (path->second == _Name()) return;
    reader.Fail(fmt::format("the id and the name disagree: \"{}\" has the id that {} gives \"{}\"", _Name(),
                            known.source, path->second));
  }
  if (known.idByPath.contains(_Name()))
    reader.Fail(fmt::format("the id and the name disagree: {} gives \"{}\" another id", known.source, _Name()));
  reader.Fail(fmt::format("{} has no tag \"{}\"", known.source, _Name()));
}

}  // namespace keelson
