/*
 * Damages JSON documents, raw bytes and stored values, with every choice drawn from one random
 * stream, so the order of the draws is part of what a seed means. JSON is parsed into a tree, its
 * values are gathered by kind, and the chosen ones are changed before the tree is written back.
 * Bytes and bare numbers are edited in the text itself. A stored string may go either way, since
 * it may hold JSON of its own. The deeds are noted in the account as they are done.
 */
#include "tests/faults/mutator.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "tests/faults/files.h"

namespace sandbar {
namespace {

using platform::StoredBlob;
using platform::StoredValue;

// Most are within what the reader takes for a number, so that they reach the code behind it.
constexpr const char* kNumbers[] = {"0",    "0",      "0",      "-1",         "-1",         "1",          "2",
                                    "0.5",  "-0.5",   "0.0001", "1e-9",       "1e-30",      "1e-44",      "100",
                                    "1000", "-1000",  "65536",  "1000000",    "1000000000", "1000000000", "-1000000000",
                                    "1e38", "-1e300", "999999", "2147483647", "2147483648", "-2147483648"};
// Each must parse as JSON, because MutateOnePlace parses the one it draws. A store gets them as
// plain text.
constexpr const char* kValues[] = {"null",      "null", "true", "false",  "0",   R"("")",
                                   R"("text")", "[]",   "{}",   "[null]", "[{}]"};
constexpr const char* kTexts[] = {"",  ".",         "..",   "/",    "../..",
                                  "{", "{0}{1}{9}", "%s%n", "\n\n", "\u00e9\u4e16\U0001f3d6"};
constexpr size_t kMostNumbersAtOnce = 8;
constexpr size_t kHeaderBytes = 300;

}  // namespace

// A value in a document, other than the whole of it.
struct Mutator::Place {
  // By what they mean, such as "Stack.maxObjStackCount", so that a rare field is chosen as often as a common one.
  using Kinds = std::map<std::string, std::vector<Place>>;

  // Walks the tree depth first and files each value below the root under its kind. An object with
  // a type starts the kind afresh, one with children but no type starts from nothing, and others
  // extend the kind they were reached by. In {"type": "Stack", "size": [1, 2]}, both numbers are
  // of the kind "Stack".size[], while their paths are /size/0 and /size/1.
  static void Collect(Json& parent, const std::string& path, const std::string& kind, Kinds& kinds) {
    if (!parent.is_structured()) return;
    const std::string owner = parent.contains("type") ? parent["type"].dump() : parent.contains("children") ? "" : kind;
    const std::string name = parent.contains("name") ? "(" + parent["name"].dump() + ")" : "";
    size_t index = 0;
    for (const auto& [key, value] : parent.items()) {
      const Place place{&parent, &value, key, index++, path + name + "/" + key};
      const std::string inner = owner + (parent.is_array() ? "[]" : "." + key);
      kinds[inner].push_back(place);
      Collect(value, place.path, inner, kinds);
    }
  }

  // Both pointers lead into the document, so a place holds only until a change moves or frees what
  // it points to.
  Json* parent;
  Json* value;
  std::string key;
  size_t index;
  std::string path;
};

void Mutator::MutateJson(std::string& text) {
  Json document = Json::parse(text);
  OneIn(2) ? MutateNumbers(document) : MutateOnePlace(document);
  text = document.dump();
}

// Several at once, since most numbers bear any value.
void Mutator::MutateNumbers(Json& document) {
  Place::Kinds kinds;
  Place::Collect(document, "", "", kinds);
  for (auto& [kind, places] : kinds)
    std::erase_if(places, [](const Place& place) { return !place.value->is_number(); });
  std::erase_if(kinds, [](const auto& kind) { return kind.second.empty(); });
  // Without a number to change, the document still gets some other damage.
  if (kinds.empty()) return MutateOnePlace(document);
  // With 3 kinds this makes 1 to 3 changes, and with 20 it makes 1 to 8. Numbers have nothing
  // below them, so replacing one leaves the other places usable. A place drawn twice keeps the
  // later number.
  for (int count = 1 + Below(std::min(kinds.size(), kMostNumbersAtOnce)); count > 0; --count) {
    const Place& place = AnyOf(AnyOf(kinds).second);
    Replace(place, AnyNumber());
  }
}

void Mutator::Replace(const Place& place, Json value) {
  Note(fmt::format("{} = {}", place.path, value.dump()));
  *place.value = std::move(value);
}

void Mutator::MutateOnePlace(Json& document) {
  Place::Kinds kinds;
  Place::Collect(document, "", "", kinds);
  if (kinds.empty()) return;
  const std::vector<Place>& alike = AnyOf(kinds).second;
  const Place& place = AnyOf(alike);
  // Of ten choices, four change the value, one puts in a listed value, two copy another place's
  // value and three rearrange. Only one is carried out, since it may free what the other places
  // point to.
  const int choice = Below(10);
  if (choice < 4) Replace(place, Changed(*place.value));
  if (choice == 4) Replace(place, Json::parse(AnyOf(kValues)));
  // Another's value is most often a sound reference to the wrong thing.
  if (choice == 5 || choice == 6) Replace(place, *AnyOf(OneIn(4) ? AnyOf(kinds).second : alike).value);
  if (choice > 6) Rearrange(place);
}

Mutator::Json Mutator::Changed(const Json& value) {
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_number()) return OneIn(6) ? Json(-value.get<double>()) : AnyNumber();
  if (value.is_string()) {
    const std::string text = value;
    const std::string texts[] = {AnyOf(kTexts), text + "/..", text + AnyOf(kTexts), std::string(100'000, 'W')};
    return AnyOf(texts);
  }
  // Objects and null end as an empty object. An array is emptied half the time.
  if (!value.is_array() || value.empty() || OneIn(2)) return value.is_array() ? Json::array() : Json::object();
  // An array that starts with a number keeps its length but repeats a single number, as from [1,
  // 2, 3] to [100, 100, 100]. Any other shrinks to one of its elements.
  return value[0].is_number() ? Json(value.size(), AnyNumber()) : Json::array({AnyOf(value)});
}

// Parsing keeps the type that the spelling implies: 1000 becomes an integer, 1e38 a floating-point
// number.
Mutator::Json Mutator::AnyNumber() { return Json::parse(AnyOf(kNumbers)); }

void Mutator::Rearrange(const Place& place) {
  Json& parent = *place.parent;
  const int choice = Below(4);
  if (choice == 0) {
    // In an object the values trade places and the keys stay. The neighbour may be the place
    // itself, and then nothing changes.
    const int other = Below(parent.size());
    Note(fmt::format("{} swapped with neighbour {}", place.path, other));
    std::swap(*place.value, *std::next(parent.begin(), other));
  } else if (choice == 1 && parent.is_array()) {
    Note(place.path + " duplicated");
    parent.push_back(Json(*place.value));
  } else {
    Note(place.path + " removed");
    // The index counts in iteration order, so it finds the entry in arrays and objects alike. This
    // branch also takes the choice to duplicate when the parent is an object.
    parent.erase(std::next(parent.begin(), place.index));
  }
}

void Mutator::DamageBytes(std::string& bytes) {
  if (bytes.empty()) return;
  const size_t start = Below(OneIn(2) ? std::min(bytes.size(), kHeaderBytes) : bytes.size());
  // Usually 1 to 4 bytes, one time in four up to 2000, but never past the end: from offset 98 of
  // 100 bytes, a draw of 4 becomes 2.
  const size_t length = std::min<size_t>(1 + Below(OneIn(4) ? 2000 : 4), bytes.size() - start);
  const char* deeds[] = {"scrambled", "zeroed", "filled", "dropped", "repeated", "cut off"};
  const std::string_view deed = AnyOf(deeds);
  Note(fmt::format("{} bytes at {} {}", length, start, deed));
  if (deed == "scrambled") std::generate_n(&bytes[start], length, [this] { return static_cast<char>(Below(256)); });
  if (deed == "zeroed" || deed == "filled") bytes.replace(start, length, length, deed == "zeroed" ? '\0' : '\xff');
  if (deed == "dropped") bytes.erase(start, length);
  if (deed == "repeated") bytes.insert(start, bytes.substr(start, length));
  // Here the length plays no part: all from the start on goes.
  if (deed == "cut off") bytes.resize(start);
}

void Mutator::MutateNumberIn(std::string& text) {
  // The search begins at a random offset, which may fall inside a number. In 125 it may take only
  // the 25, and -1 then makes it 1-1. When no digit follows the offset, the text stays as it is.
  const size_t start = text.find_first_of("0123456789", Below(text.size()));
  if (start == std::string::npos) return;
  const char* number = AnyOf(kNumbers);
  Note(fmt::format("the number at {} = {}", start, number));
  // If the number ends the text, the count comes out larger than what is left, and replace stops
  // at the end.
  text.replace(start, text.find_first_not_of("0123456789.", start) - start, number);
}

// The values must not be empty, since one of them is drawn.
void Mutator::MutateStore(platform::StoredValues& values) {
  auto& [key, value] = AnyOf(values);
  if (OneIn(8)) {
    Note(key + " removed");
    // The key is copied because the reference belongs to the entry that is being erased.
    values.erase(std::string(key));
  } else {
    value = OneIn(8) ? AnyOf(values).second : Changed(value);
    Note(fmt::format("{} = {}", key, Describe(value)));
  }
}

StoredValue Mutator::Changed(StoredValue value) {
  if (auto* text = std::get_if<std::string>(&value); text && !OneIn(6)) {
    // Text that is not JSON goes to one of the other two. For 500_True, MutateNumberIn may give
    // -1_True, or leave it alone if its search begins after the digits.
    OneIn(5) ? DamageBytes(*text) : Json::accept(*text) && OneIn(2) ? MutateJson(*text) : MutateNumberIn(*text);
    return value;
  }
  if (const bool* truth = std::get_if<bool>(&value); truth && OneIn(2)) return !*truth;
  const double number = AnyNumber();
  // The clamp keeps the cast defined, since -1e300 and 1e38 do not fit in 64 bits. The plain
  // number is listed twice to be drawn twice as often.
  const StoredValue others[] = {{},
                                OneIn(2),
                                number,
                                number,
                                static_cast<int64_t>(std::clamp(number, -1e18, 1e18)),
                                std::numeric_limits<double>::infinity(),
                                AnyOf(kValues),
                                AnyOf(kTexts),
                                std::string(100'000, '['),
                                StoredBlob{std::string(3, '\0')}};
  return AnyOf(others);
}

}  // namespace sandbar
