#pragma once

#include <string>

#include "framework/tags/kn_tag.h"

namespace keelson {

// Stores a tag as one JSON string: its id, "_" and its name.
struct KNTagConverter {
  static std::string WriteJson(KNTag tag);
  // Throws when the text has no "_".
  static KNTag ReadJson(const std::string& json);
};

}  // namespace keelson
