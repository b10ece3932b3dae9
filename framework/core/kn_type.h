#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/core/keelson.h"
#include "platform/content/reader.h"

namespace keelson {

struct KNConstants {
  static constexpr std::string_view EmptyGUIDString = "00000000-0000-0000-0000-000000000000";
  static inline const std::string EmptyGUID{EmptyGUIDString};
  static constexpr std::string_view NONE = "None";
};

// Base of a database's entries and groups.
struct KNTypeContainer {
  std::string _name;
  std::string _id;
  FIELDS(_name, _id)

  const std::string& _Name() const { return _name; }
  const std::string& _Id() const { return _id; }
  // Gives the entry its permanent id, if it has none.
  void OnBeforeSerialize();
  void OnAfterDeserialize() {}
};

// A typed identifier: a GUID, which is its identity, and a readable path. Both are interned, so it is as cheap to copy
// and compare as a pointer. Like a pointer it starts out missing, and then equals only another missing one.
// Content writes it as {"id", "name"}, or null.
class KNType {
 public:
  KNType() = default;

  const std::string& _Id() const;
  const std::string& _Name() const;
  const std::string& ToString() const { return _Name(); }

  bool IsMissing() const { return _id == nullptr; }
  // Missing, or with a blank id.
  bool IsNone() const;
  // Blanks the id; the name stays.
  void Reset();

  // By id alone.
  friend bool operator==(KNType a, KNType b) { return a._id == b._id; }
  // By class and id.
  bool Equals(KNType other) const;
  size_t GetHashCode() const;

 protected:
  KNType(const std::type_info& kind, std::string_view id, std::string_view name);
  static KNType Fresh(const std::type_info& kind);
  static KNType FromContent(const std::type_info& kind, const Reader& reader);

 private:
  struct Label;

  const std::string* _id = nullptr;
  const Label* _label = nullptr;
};

// Makes `Self` a class of identifiers: struct KNTag : KNTypeOf<KNTag> { using KNTypeOf::KNTypeOf; };
template <class Self>
class KNTypeOf : public KNType {
 public:
  KNTypeOf() = default;
  KNTypeOf(std::string_view id, std::string_view name) : KNType(typeid(Self), id, name) {}

  // Named "None", with a new GUID: it matches nothing, and yet is not None.
  static Self Fresh() { return Typed(KNType::Fresh(typeid(Self))); }
  static Self FromContainer(const KNTypeContainer& container) { return Self(container._id, container._name); }
  // With the path of an entry of a group.
  static Self FromContainer(const KNTypeContainer& group, const KNTypeContainer& entry) {
    return Self(entry._id, group._name + "/" + entry._name);
  }

  void Read(const Reader& reader) { *this = Typed(FromContent(typeid(Self), reader)); }

 private:
  static Self Typed(KNType identifier) {
    Self typed;
    static_cast<KNType&>(typed) = identifier;
    return typed;
  }
};

}  // namespace keelson
