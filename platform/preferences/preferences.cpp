/*
 * Serves all reads from a map in memory and writes only what has changed to the file. Store notes
 * the key of each change, and Flush passes those keys with the whole map to StoreFile::Write,
 * which deletes the keys that the map no longer holds. The notes are dropped only after a write
 * succeeds, so a failed one is made up for later. The static methods of Preferences forward to the
 * engine's one Store.
 */
#include "platform/preferences/preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/preferences/save_directory.h"

namespace platform {
namespace {

// The store's numbers are wider than the game's.
template <class T>
using StoredAs =
    std::conditional_t<std::same_as<T, int>, std::int64_t, std::conditional_t<std::same_as<T, float>, double, T>>;

// A stored 3000000000 is too large for an int and 1e39 for a float, so Find returns nothing
// instead of a mangled number. Infinity and NaN fail the float test too.
template <class T>
bool Fits(const StoredAs<T>& value) {
  if constexpr (std::same_as<T, int>) return std::in_range<int>(value);
  if constexpr (std::same_as<T, float>) return std::abs(value) <= std::numeric_limits<float>::max();
  return true;
}

class Store {
 public:
  Store() {
    const std::string& path = Application::Current().saveDirectory;
    if (!path.empty()) _file = _directory.emplace(path).OpenStore(_values);
  }
  // This last try is only for changes held up by a failed flush; without a failure, changes since
  // the last Flush are not written here.
  ~Store() {
    if (_failing) Flush();
  }

  const StoredValue* Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
  }

  // Overwrites in place, so that saving the same keys frame after frame allocates nothing.
  void Set(std::string_view key, const auto& value) {
    const auto found = _values.find(key);
    (found == _values.end() ? _values[std::string(key)] : found->second) = value;
    NoteChange(key);
    valueSet(_values);
  }

  void Delete(std::string_view key) {
    _values.erase(std::string(key));
    NoteChange(key);
  }

  void DeleteAll() {
    _values.clear();
    // Emptying covers all earlier changes. After setting a, deleting all and setting b, the next
    // flush empties the table and writes only b.
    _changeCount = 0;
    _emptied = true;
  }

  bool Flush() {
    try {
      // Without a file, or with nothing changed, this skips the write and still counts as success.
      if (_file && (_emptied || _changeCount > 0)) _file->Write(_emptied, ChangedKeys(), _values);
    } catch (const StoreError& error) {
      // The game may save many times a second, so a run of failures is reported once.
      if (!std::exchange(_failing, true)) {
        Log::Error(fmt::format("Progress could not be saved to {}: {}", _directory->StorePath(), error.what()));
      }
      return false;
    }
    if (std::exchange(_failing, false)) Log::Info("Saving works again, and has caught up");
    _changeCount = 0;
    _emptied = false;
    return true;
  }

  Signal<const StoredValues&> valueSet;

 private:
  std::span<const std::string> ChangedKeys() const { return {_changedKeys.data(), _changeCount}; }

  void NoteChange(std::string_view key) {
    // Each key is noted once however often it changes, since the write takes its final state from
    // the map.
    if (std::ranges::count(ChangedKeys(), key) > 0) return;
    // Flushing three keys leaves three strings behind, and the next three changes reuse them. The
    // list grows only when all are taken.
    if (_changeCount == _changedKeys.size()) _changedKeys.emplace_back();
    _changedKeys[_changeCount++] = key;
  }

  // Declared before the file, so it is destroyed after it: the database closes while the directory
  // is still locked.
  std::optional<SaveDirectory> _directory;
  std::unique_ptr<StoreFile> _file;
  StoredValues _values;
  std::vector<std::string> _changedKeys;  // those past the count are kept for their memory
  size_t _changeCount = 0;                // since the last flush that succeeded
  bool _emptied = false;                  // likewise
  bool _failing = false;
};

}  // namespace

void Preferences::Open() { PerEngine<Store>(); }

bool Preferences::Has(std::string_view key) { return PerEngine<Store>().Find(key) != nullptr; }

template <Storable T>
std::optional<T> Preferences::Find(std::string_view key) {
  // `get_if` returns null for a null pointer as well as for another type, so a missing key needs
  // no test of its own. Nothing is converted: a stored integer is not found as a float.
  const auto* value = std::get_if<StoredAs<T>>(PerEngine<Store>().Find(key));
  if (!value || !Fits<T>(*value)) return std::nullopt;
  return static_cast<T>(*value);
}

template <Storable T>
void Preferences::Set(std::string_view key, const T& value) {
  // A bool or string is passed on by reference without a copy, while an int or float binds to a
  // widened temporary that lasts through the call.
  PerEngine<Store>().Set(key, static_cast<const StoredAs<T>&>(value));
}

void Preferences::Copy(std::string_view from, std::string_view to) {
  Store& store = PerEngine<Store>();
  if (const StoredValue* value = store.Find(from)) store.Set(to, *value);
}

void Preferences::Delete(std::string_view key) { PerEngine<Store>().Delete(key); }
void Preferences::DeleteAll() { PerEngine<Store>().DeleteAll(); }
bool Preferences::Flush() { return PerEngine<Store>().Flush(); }
Signal<const StoredValues&>& Preferences::ValueSet() { return PerEngine<Store>().valueSet; }

// The template bodies are visible only here, so each type that Storable admits needs its Find and
// Set instantiated below.
template std::optional<bool> Preferences::Find(std::string_view);
template std::optional<int> Preferences::Find(std::string_view);
template std::optional<float> Preferences::Find(std::string_view);
template std::optional<std::string> Preferences::Find(std::string_view);
template void Preferences::Set(std::string_view, const bool&);
template void Preferences::Set(std::string_view, const int&);
template void Preferences::Set(std::string_view, const float&);
template void Preferences::Set(std::string_view, const std::string&);

}  // namespace platform
