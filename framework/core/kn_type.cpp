#include "framework/core/kn_type.h"

#include <set>
#include <typeindex>

#include "platform/core/random.h"

namespace keelson {
namespace {

const std::string kNoText;

struct Written {
  std::string id, name;
  FIELDS(id, name)
};

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// Not per engine: the generated constants outlive every engine.
template <class T>
const T* Intern(T value) {
  static std::set<T> interned;
  return &*interned.insert(std::move(value)).first;
}

}  // namespace

void KNTypeContainer::OnBeforeSerialize() {
  if (IsBlank(_id)) _id = Random::Guid();
}

struct KNType::Label {
  std::type_index kind;
  std::string name;

  auto operator<=>(const Label&) const = default;
};

KNType::KNType(const std::type_info& kind, std::string_view id, std::string_view name)
    : _id(Intern(std::string(id))), _label(Intern(Label{kind, std::string(name)})) {}

KNType KNType::Fresh(const std::type_info& kind) { return {kind, Random::Guid(), KNConstants::NONE}; }

KNType KNType::FromContent(const std::type_info& kind, const Reader& reader) {
  if (reader.IsNull()) return {};
  const auto written = reader.As<Written>();
  return {kind, written.id, written.name};
}

const std::string& KNType::_Id() const { return _id ? *_id : kNoText; }
const std::string& KNType::_Name() const { return _label ? _label->name : kNoText; }

bool KNType::IsNone() const { return IsBlank(_Id()); }

void KNType::Reset() { _id = Intern(std::string()); }

bool KNType::Equals(KNType other) const {
  return _label && other._label && _label->kind == other._label->kind && *this == other;
}

size_t KNType::GetHashCode() const { return IsNone() ? 0 : std::hash<std::string>()(*_id); }

}  // namespace keelson
