/*
 * Writes a tag as one JSON string and reads it back by cutting at the first underscore:
 * "12_Enemy_Boss" gives the id "12" and the name "Enemy_Boss".
 */
#include "framework/tags/kn_tag_converter.h"

#include "platform/content/json_writer.h"

namespace keelson {

std::string KNTagConverter::WriteJson(KNTag tag) { return ToJson(tag._Id() + "_" + tag._Name()); }

KNTag KNTagConverter::ReadJson(const std::string& json) {
  const auto text = FromJson<std::string>(json);
  const size_t split = text.find('_');  // an id has none, but a name may
  if (split == std::string::npos) throw std::invalid_argument("\"" + text + "\" is not a tag");
  return {text.substr(0, split), text.substr(split + 1)};
}

}  // namespace keelson
