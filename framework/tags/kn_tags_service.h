/*
 * Declares the tag look-ups and the service that answers them from its own copy of the database's
 * groups. Injection calls Init to fill that copy; until then each look-up finds nothing.
 */
#pragma once

#include "framework/core/kn_inject.h"
#include "framework/tags/kn_tags_database.h"

namespace keelson {

// Each look-up gives a missing identifier when it finds nothing.
class IKNTagsService : public IKNService {
 public:
  virtual KNTag GetKNTagByName(std::string_view name) const = 0;  // the whole path
  virtual KNTag GetKNTagByID(std::string_view id) const = 0;
  virtual KNTagsGroup GetKNTagsGroup(KNTag tag) const = 0;
};

class KNTagsService final : public IKNTagsService {
 public:
  void Init(KNTagsDatabase* database);

  KNTag GetKNTagByName(std::string_view name) const override;
  KNTag GetKNTagByID(std::string_view id) const override;
  KNTagsGroup GetKNTagsGroup(KNTag tag) const override;

 private:
  // The auto parameter makes this a template, whose body can stay in the source file because only
  // the methods there use it.
  std::pair<KNTagsGroup, KNTag> FindFirst(auto matches) const;

  OrderedMap<KNTagsGroup, std::vector<KNTag>> _tagsMap;
  KNInjectMethod _markInit{this, &KNTagsService::Init};
};

}  // namespace keelson
