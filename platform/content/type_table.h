/*
 * Maps a kind's name to a pair of functions, one that makes the object and one that fills it from
 * a record. A kind must be added before content that names it is read; ReadNew then looks up the
 * record's "type", makes the object and reads the other fields into it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/content/reader.h"
#include "platform/core/type_name.h"

namespace platform {

// The kinds of `Base` that content can name. It writes one as {"type": <the kind's name>, <its fields>}, and a field
// of type std::unique_ptr<Base> or std::shared_ptr<Base> reads that.
template <class Base>
class TypeTable {
 public:
  struct Kind {
    std::unique_ptr<Base> (*make)();
    void (*read)(const Reader&, Base&);
  };

  template <class... Kinds>
  static void Add() {
    (AddAs<Kinds>(TypeName<Kinds>()), ...);
  }

  // The cast is right because an entry's make and read are stored together for the same T. Adding
  // a name again replaces its entry.
  template <class T>
  static void AddAs(const std::string& name) {
    Table()[name] = {&Make<T>, [](const Reader& reader, Base& object) { Read(reader, static_cast<T&>(object)); }};
  }

  static const std::map<std::string, Kind>& Kinds() { return Table(); }

  static const Kind& KindOf(const Reader& record) {
    const Reader type = record.Field("type");
    const auto kind = Table().find(type.Text());
    if (kind == Table().end()) type.Fail("there is no " + TypeName<Base>() + " called \"" + type.Text() + "\"");
    return kind->second;
  }

  static std::unique_ptr<Base> ReadNew(const Reader& record) {
    const Kind& kind = KindOf(record);
    std::unique_ptr<Base> object = kind.make();
    // ReadFields would fail on "type" as an unknown field of the object.
    kind.read(record.Without("type"), *object);
    return object;
  }

 private:
  template <class T>
  static std::unique_ptr<Base> Make() {
    if constexpr (requires { Base::template Make<T>(); }) {
      return Base::template Make<T>();
    } else {
      return std::make_unique<T>();
    }
  }

  static std::map<std::string, Kind>& Table() {
    static std::map<std::string, Kind> kinds;
    return kinds;
  }
};

// Null is refused like any value that is no record, and a failed read leaves the old object in
// place.
template <class Base>
void Read(const Reader& reader, std::unique_ptr<Base>& object) {
  object = TypeTable<Base>::ReadNew(reader);
}

template <class Base>
void Read(const Reader& reader, std::shared_ptr<Base>& object) {
  object = TypeTable<Base>::ReadNew(reader);
}

}  // namespace platform
