#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/signal.h"
#include "platform/preferences/stored_value.h"

namespace platform {

template <class T>
concept Storable =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

// The key-value store that outlives a run: preferences.db in the save directory, or memory alone when there is none.
// A change is seen at once, and reaches the disk with the next Flush.
class Preferences {
 public:
  // The engine does this as it starts. Throws StartError when the save directory cannot be written or is in use.
  static void Open();

  static bool Has(std::string_view key);

  // Nothing when the key is missing, and also when it holds something that is not a T: Has tells the two apart.
  template <Storable T>
  static std::optional<T> Find(std::string_view key);

  template <Storable T>
  static T Get(std::string_view key, T fallback) {
    return Find<T>(key).value_or(std::move(fallback));
  }

  template <Storable T>
  static void Set(std::string_view key, const T& value);

  // Copies whatever `from` holds, also what Find cannot read. Does nothing when it is missing.
  static void Copy(std::string_view from, std::string_view to);
  static void Delete(std::string_view key);
  static void DeleteAll();

  // Writes every change, all or none. On failure it logs an error and returns false, and the changes wait for the
  // next flush.
  static bool Flush();

  // Raised with everything that is held, whenever a value has been set.
  static Signal<const StoredValues&>& ValueSet();
};

}  // namespace platform
