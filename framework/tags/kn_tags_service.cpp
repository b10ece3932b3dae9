/*
 * Answers look-ups by name, id or tag with one linear search over the groups that Init copied from
 * the database. The search returns group and tag together, and each public method keeps the half
 * it needs.
 */
#include "framework/tags/kn_tags_service.h"

namespace keelson {

void KNTagsService::Init(KNTagsDatabase* database) {
  for (const auto& group : NotNull(database).Groups()) {
    std::vector<KNTag> tags;
    for (const auto& entry : group.Tags()) tags.push_back(KNTag::FromContainer(group, entry));
    // A group listed twice keeps only the tags of its later entry.
    _tagsMap[KNTagsGroup::FromContainer(group)] = std::move(tags);
  }
}

std::pair<KNTagsGroup, KNTag> KNTagsService::FindFirst(auto matches) const {
  for (const auto& [group, tags] : _tagsMap) {
    const auto tag = std::find_if(tags.begin(), tags.end(), matches);
    if (tag != tags.end()) return {group, *tag};
  }
  return {};
}

KNTag KNTagsService::GetKNTagByName(std::string_view name) const {
  return FindFirst([name](KNTag tag) { return tag._Name() == name; }).second;
}

KNTag KNTagsService::GetKNTagByID(std::string_view id) const {
  return FindFirst([id](KNTag tag) { return tag._Id() == id; }).second;
}

KNTagsGroup KNTagsService::GetKNTagsGroup(KNTag tag) const {
  return FindFirst([tag](KNTag held) { return held == tag; }).first;
}

}  // namespace keelson
