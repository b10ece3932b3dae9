/*
 * Parses JSON text into a shared tree and hands out readers, light views that check a value's type
 * before converting it. Document::Root gives the first reader; At, Find and ForEachField step down
 * through Child, which extends the field path that Fail puts into its message. Readers hold plain
 * pointers into the tree and its name, so a document must outlive them. The Read overloads at the
 * end build on the checked getters.
 */
#include "platform/content/reader.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/content/content_file.h"
#include "platform/core/errors.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 100;  // reading recurses, and must not run out of stack
constexpr double kGreatestFloat = 1e9;

// Scans the raw text before it is parsed, counting open brackets outside quoted texts. A hundred
// levels pass; the 101st ends the loop and gives true.
bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
    const char letter = text[i];
    // Skips the escaped character, so that \" does not end a quoted text.
    if (letter == '\\') ++i;
    if (letter == '"') quoted = !quoted;
    if (!quoted) depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
  }
  return depth > kDeepestNesting;
}

template <class Vector>
void ReadVector(const Reader& reader, Vector& vector) {
  if (!reader.IsList() || reader.Size() != size_t{Vector::length()}) {
    reader.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
  }
  for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = reader.At(axis).Float();
}

}  // namespace

struct Document::Parsed {
  std::string name;
  Json root;
};

Document Document::Parse(std::string_view text, std::string name) {
  if (NestsTooDeeply(text)) throw ContentError(name + ": nested too deeply");
  try {
    Document document;
    document._parsed = std::make_shared<Parsed>(name, Json::parse(text));
    return document;
  } catch (const Json::exception& error) {
    const std::string_view what = error.what();
    // The library's message opens with an identifier in square brackets, which is cut off. Without
    // a ']', npos + 1 wraps to 0 and the whole message stays.
    throw ContentError(fmt::format("{}: not valid JSON:{}", name, what.substr(what.find(']') + 1)));
  }
}

Document Document::Load(std::string_view file) { return Parse(ReadContentFile(file), std::string(file)); }

Reader Document::Root() const { return {_parsed->root, _parsed->name}; }

void Reader::Fail(std::string_view problem) const {
  std::string place = *_file;
  if (_object) place += fmt::format(", object \"{}\"", _object->PathFrom(_prototypeRoot));
  if (!_field.empty()) place += fmt::format(", field \"{}\"", _field);
  throw ContentError(fmt::format("{}: {}", place, problem));
}

void Reader::Require(bool condition, std::string_view field, std::string_view problem) const {
  // The child holds this value, not the field's, since the field may be missing; only its path
  // matters to Fail.
  if (!condition) Child(*_value, field).Fail(problem);
}

void Reader::Expect(bool matches, std::string_view kind) const {
  if (!matches)
    Fail(fmt::format("expected {}, found {}", kind, _value->is_primitive() ? _value->dump() : _value->type_name()));
}

Reader Reader::Child(const Json& value, std::string_view step) const {
  Reader child(value, *_file);
  child._object = _object;
  child._prototypeRoot = _prototypeRoot;
  child._field = _field;
  // The steps waves, [2] and speed join to waves[2].speed: an index takes no dot.
  if (!_field.empty() && !step.starts_with('[')) child._field += '.';
  child._field += step;
  return child;
}

bool Reader::IsNull() const { return _value->is_null(); }
bool Reader::IsText() const { return _value->is_string(); }
bool Reader::IsNumber() const { return _value->is_number(); }
bool Reader::IsList() const { return _value->is_array(); }
bool Reader::IsRecord() const { return _value->is_object(); }

bool Reader::Bool() const {
  Expect(_value->is_boolean(), "true or false");
  return _value->get<bool>();
}

int Reader::Int() const {
  // IsNumber must come first: get<double> on a text would throw the library's exception, not a
  // ContentError.
  Expect(IsNumber() && _value->get<double>() == TruncateToInt(_value->get<double>()), "a whole 32-bit number");
  return _value->get<int>();
}

float Reader::Float() const {
  Expect(IsNumber(), "a number");
  // Checked as a double, before the narrowing, so that get<float> cannot overflow.
  Expect(std::abs(_value->get<double>()) <= kGreatestFloat, "a number within a billion of zero");
  return _value->get<float>();
}

const std::string& Reader::Text() const {
  Expect(IsText(), "a text");
  return _value->get_ref<const std::string&>();
}

size_t Reader::Size() const {
  Expect(IsList(), "a list");
  return _value->size();
}

Reader Reader::At(size_t index) const {
  if (index >= Size()) Fail("the list is too short");
  return Child((*_value)[index], fmt::format("[{}]", index));
}

std::optional<Reader> Reader::Find(std::string_view field) const {
  Expect(_value->is_object(), "a record");
  const auto found = _value->find(field);
  if (found == _value->end()) return std::nullopt;
  return Child(*found, field);
}

Reader Reader::Field(std::string_view field) const {
  auto found = Find(field);
  // Throws for an absent field, so the optional below holds a value.
  Require(found.has_value(), field, "it is missing");
  return *std::move(found);
}

void Reader::ForEachField(const std::function<void(std::string_view, const Reader&)>& visit) const {
  Expect(_value->is_object(), "a record");
  for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
    if (std::find(_handled.begin(), _handled.end(), name) == _handled.end()) visit(name, Child(value, name));
  }
}

// Only ForEachField passes over the field; Find still sees it. The name is kept as a view, so its
// characters must outlive the returned reader.
Reader Reader::Without(std::string_view field) const {
  Reader rest = *this;
  rest._handled.push_back(field);
  return rest;
}

// Replaces the field path instead of extending it, so errors count fields from the object on.
Reader Reader::In(SceneObject& object, SceneObject* prototypeRoot, std::string field) const {
  Reader inside = *this;
  inside._object = &object;
  inside._prototypeRoot = prototypeRoot;
  inside._field = std::move(field);
  return inside;
}

void Read(const Reader& reader, bool& value) { value = reader.Bool(); }
void Read(const Reader& reader, int& value) { value = reader.Int(); }
void Read(const Reader& reader, float& value) { value = reader.Float(); }
void Read(const Reader& reader, std::string& value) { value = reader.Text(); }
void Read(const Reader& reader, Vec2& value) { ReadVector(reader, value); }
void Read(const Reader& reader, Vec3& value) { ReadVector(reader, value); }
void Read(const Reader& reader, Vec4& value) { ReadVector(reader, value); }
void Read(const Reader& reader, Quat& value) { value = FromEuler(reader.As<Vec3>()); }

void Read(const Reader& reader, Color& value) {
  const std::string& text = reader.Text();
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // The length is tested first, so text[0] and text[1] exist. from_chars stops at the first
  // character that is no hex digit, so #12345g falls short of the end and fails.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
    reader.Fail("expected a colour, written #rrggbb or #rrggbbaa");
  }
  // #ff8000 becomes ff8000ff, an opaque colour with red 1, green 128/255 and blue 0.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

// The position serves as the enum's value, so names must stand in order from 0, without
// initialisers. In "Walk, Run" the first name ends at 4, the next starts at 6, and Run gives 1.
int ReadChoice(const Reader& reader, std::string_view names) {
  int position = 0;
  for (size_t start = 0; start < names.size(); ++position) {
    const size_t end = std::min(names.find(", ", start), names.size());
    if (names.substr(start, end - start) == reader.Text()) return position;
    start = end + 2;
  }
  reader.Fail(fmt::format("\"{}\" is not one of {}", reader.Text(), names));
}

}  // namespace platform
