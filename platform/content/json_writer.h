// Records as compact JSON text, and back. A record is a type with FIELDS, whose fields are truth values, numbers,
// texts, lists and other records.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/reader.h"
#include "platform/core/errors.h"

namespace platform {

// A text is not the record that it was taken for, or a value has no JSON form.
class JsonError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

void WriteJson(std::string& json, bool value);
void WriteJson(std::string& json, int value);
void WriteJson(std::string& json, float value);  // as short as it can be read back from, and always with a point
void WriteJson(std::string& json, const std::string& value);
template <HasFields T>
void WriteJson(std::string& json, const T& record);

template <class T>
void WriteJson(std::string& json, const std::vector<T>& values) {
  json += '[';
  for (const T& value : values) {
    if (json.back() != '[') json += ',';
    WriteJson(json, value);
  }
  json += ']';
}

template <HasFields T>
void WriteJson(std::string& json, const T& record) {
  json += '{';
  // FIELDS has no form for a const record; this visit only reads.
  const_cast<T&>(record).VisitFields([&json](const char* name, const auto& field) {
    json.append(json.back() == '{' ? "\"" : ",\"").append(name).append("\":");
    WriteJson(json, field);
  });
  json += '}';
}

template <class T>
std::string ToJson(const T& value) {
  std::string json;
  WriteJson(json, value);
  return json;
}

// Unlike content, a saved record may come from another version of the game, so unknown fields are passed over.
template <class T>
void ReadKnownFields(const Reader& reader, T& value) {
  if constexpr (HasFields<T>) {
    value.VisitFields([&reader](const char* name, auto& field) {
      if (const auto found = reader.Find(name)) ReadKnownFields(*found, field);
    });
  } else if constexpr (requires { requires HasFields<typename T::value_type>; }) {
    value.assign(reader.Size(), {});
    for (size_t i = 0; i < value.size(); ++i) ReadKnownFields(reader.At(i), value[i]);
  } else {
    Read(reader, value);
  }
}

// A field that the text leaves out stays as it is in `value`. Throws JsonError.
template <class T>
T FromJson(std::string_view json, T value = {}) {
  try {
    ReadKnownFields(Document::Parse(json, "the record").Root(), value);
  } catch (const ContentError& error) {
    throw JsonError(error.what());
  }
  return value;
}

}  // namespace platform
