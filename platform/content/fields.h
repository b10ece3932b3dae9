// The one line that lets content, and the JSON writer, reach a type's fields by name:
//
//   struct Generator {
//     float dropCooldown = 0;
//     FIELDS(dropCooldown)
//   };
//
// FIELDS must stand in a public section; the fields it lists may be private. A class inherits its base's list, and
// adds to it with FIELDS_AFTER.
#pragma once

#include <string_view>

#define FIELDS(...) \
  void VisitFields([[maybe_unused]] auto&& visit) { FIELDS_EACH(__VA_ARGS__) }

#define FIELDS_AFTER(Base, ...)    \
  void VisitFields(auto&& visit) { \
    Base::VisitFields(visit);      \
    FIELDS_EACH(__VA_ARGS__)       \
  }

// Defines, in a namespace, an enum class that counts from 0 and that content writes by name.
#define NAMED_ENUM(Type, ...)      \
  enum class Type { __VA_ARGS__ }; \
  constexpr std::string_view EnumNames(Type) { return #__VA_ARGS__; }

// The preprocessor has no loops: each rescan of the list takes one more field off it, up to some forty.
#define FIELDS_EACH(...) __VA_OPT__(FIELDS_SCAN(FIELDS_SCAN(FIELDS_SCAN(FIELDS_STEP(__VA_ARGS__)))))
#define FIELDS_STEP(field, ...) \
  visit(#field, this->field);   \
  __VA_OPT__(FIELDS_AGAIN FIELDS_CALL(__VA_ARGS__))
#define FIELDS_AGAIN() FIELDS_STEP
#define FIELDS_CALL ()
#define FIELDS_SCAN(...) FIELDS_SCAN_3(FIELDS_SCAN_3(FIELDS_SCAN_3(__VA_ARGS__)))
#define FIELDS_SCAN_3(...) FIELDS_SCAN_1(FIELDS_SCAN_1(FIELDS_SCAN_1(__VA_ARGS__)))
#define FIELDS_SCAN_1(...) __VA_ARGS__

namespace platform {

template <class T>
concept HasFields = requires(T& value) {
  value.VisitFields([](const char*, auto&) {});
};

}  // namespace platform
