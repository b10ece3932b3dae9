// Strict reading of content into C++ values.
//
// Read(reader, value) knows scalars, vectors ([x, y, z]), rotations (Euler angles), colours, named enums, lists,
// optionals and types with FIELDS. Assets (asset.h), polymorphic objects (type_table.h) and references to scene objects
// and components (scene_object.h) bring their own overloads. A field that content leaves out keeps its default.
//
// A type can take over with a method `void Read(const Reader&)`, or check and complete what was read with
// `void AfterRead(const Reader&)`.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/fields.h"
#include "platform/core/math.h"

namespace platform {

class SceneObject;
class Reader;

// One parsed JSON text.
class Document {
 public:
  // Both throw ContentError. `name` is what errors call the text; `file` is relative to the content directory.
  static Document Parse(std::string_view text, std::string name);
  static Document Load(std::string_view file);

  // Valid while this document or a copy of it lives.
  Reader Root() const;

 private:
  struct Parsed;
  std::shared_ptr<const Parsed> _parsed;
};

// A value in a document, together with where it stands.
class Reader {
 public:
  // Throws a ContentError that names the file, the object and the field.
  [[noreturn]] void Fail(std::string_view problem) const;
  // Fails at `field` of this value unless the condition holds.
  void Require(bool condition, std::string_view field, std::string_view problem) const;

  bool IsNull() const;
  bool IsText() const;
  bool IsNumber() const;
  bool IsList() const;
  bool IsRecord() const;

  bool Bool() const;
  int Int() const;
  float Float() const;  // finite, and within a billion of zero
  const std::string& Text() const;

  size_t Size() const;
  Reader At(size_t index) const;

  std::optional<Reader> Find(std::string_view field) const;
  Reader Field(std::string_view field) const;
  void ForEachField(const std::function<void(std::string_view name, const Reader& value)>& visit) const;
  // The same record without one field, which the caller has dealt with.
  Reader Without(std::string_view field) const;

  // The same value as part of a scene object: errors name the object, and references start from it.
  Reader In(SceneObject& object, SceneObject* prototypeRoot, std::string field = "") const;
  // What errors call the document, as Document::Parse was given it.
  const std::string& File() const { return *_file; }
  SceneObject* Object() const { return _object; }
  SceneObject* PrototypeRoot() const { return _prototypeRoot; }

  template <class T>
  T As() const {
    T value{};
    Read(*this, value);
    return value;
  }

 private:
  friend class Document;

  Reader(const nlohmann::ordered_json& value, const std::string& file) : _value(&value), _file(&file) {}
  Reader Child(const nlohmann::ordered_json& value, std::string_view step) const;
  void Expect(bool matches, std::string_view kind) const;

  const nlohmann::ordered_json* _value;
  const std::string* _file;
  std::string _field;
  std::vector<std::string_view> _handled;
  SceneObject* _object = nullptr;
  SceneObject* _prototypeRoot = nullptr;
};

void Read(const Reader& reader, bool& value);
void Read(const Reader& reader, int& value);
void Read(const Reader& reader, float& value);
void Read(const Reader& reader, std::string& value);
void Read(const Reader& reader, Vec2& value);
void Read(const Reader& reader, Vec3& value);
void Read(const Reader& reader, Vec4& value);
void Read(const Reader& reader, Quat& value);
void Read(const Reader& reader, Color& value);

// The position of the reader's text in a list of names separated by ", ".
int ReadChoice(const Reader& reader, std::string_view names);

template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Reader& reader, Enum& value) { value = static_cast<Enum>(ReadChoice(reader, EnumNames(value))); }

template <class T>
void Read(const Reader& reader, std::vector<T>& values) {
  values.clear();
  values.resize(reader.Size());
  for (size_t i = 0; i < values.size(); ++i) Read(reader.At(i), values[i]);
}

template <class T>
void Read(const Reader& reader, std::optional<T>& value) {
  reader.IsNull() ? value.reset() : Read(reader, value.emplace());
}

template <class T>
void ReadFields(const Reader& reader, T& record) {
  reader.ForEachField([&]([[maybe_unused]] std::string_view name, const Reader& value) {
    bool known = false;
    if constexpr (HasFields<T>) {
      record.VisitFields([&](const char* field, auto& member) {
        if (name != field) return;
        Read(value, member);
        known = true;
      });
    }
    if (!known) value.Fail("there is no such field");
  });
}

template <class T>
requires std::is_class_v<T>
void Read(const Reader& reader, T& record) {
  if constexpr (requires { record.Read(reader); }) {
    record.Read(reader);
  } else {
    ReadFields(reader, record);
  }
  if constexpr (requires { record.AfterRead(reader); }) record.AfterRead(reader);
}

}  // namespace platform
