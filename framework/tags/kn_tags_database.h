/*
 * Holds the authored groups of tags and describes the constants to generate for them. Once read,
 * the database also records its tags by id and by path, and each tag read later is checked against
 * that record. Order therefore matters: a tag read while no database is recorded goes unchecked.
 */
#pragma once

#include "framework/core/kn_database.h"
#include "framework/tags/kn_tag.h"

namespace keelson {

struct KNTagContainer : KNTypeContainer {};

struct KNTagsGroupContainer : KNTypeContainer {
  std::vector<KNTagContainer> _tags;
  FIELDS_AFTER(KNTypeContainer, _tags)

  const auto& Tags() const { return _tags; }
};

class KNTagsDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Tags"; }
  std::vector<KNGenerationData> Generate() const override {
    KNGenerationData tags{"KNTags", {"using Keelson.Tags.Runtime;"}, &typeid(KNTag)};
    KNGenerationData groups{"KNTagsGroups", tags.Usings, &typeid(KNTagsGroup)};
    for (const auto& group : _groups) {
      tags.AddEntries(group._name, group.Tags());
      groups.AddGroup(group);
    }
    return {tags, groups};
  }

  const std::vector<KNTagsGroupContainer>& Groups() const { return _groups; }
  FIELDS(_groups)
  // Makes these the tags that content read from now on may name.
  void AfterRead(const Reader& reader) const;

 private:
  std::vector<KNTagsGroupContainer> _groups;
};

}  // namespace keelson
