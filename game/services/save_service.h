#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/kn_inject.h"
#include "framework/tags/kn_tag.h"
#include "game/sandbar.h"
#include "platform/content/json_writer.h"
#include "platform/preferences/preferences.h"

namespace sandbar {

// The key of one thing among many, made without allocating: SaveKey("Item", tag) is "Item_Items/Cash".
class SaveKey {
 public:
  SaveKey(std::string_view prefix, KNTag tag) { fmt::format_to(fmt::appender(_text), "{}_{}", prefix, tag._Name()); }
  SaveKey(std::string_view prefix, int id) { fmt::format_to(fmt::appender(_text), "{}_{}", prefix, id); }

  operator std::string_view() const { return {_text.data(), _text.size()}; }

 private:
  fmt::memory_buffer _text;
};

// The one way to the preferences store. A value is a bool, an int, a float, a std::string, or a record with FIELDS,
// which is stored as JSON text.
class SaveService final : public IKNService {
 public:
  // The saves made while one of these lives reach the disk together when it ends: a kill leaves all of them or none.
  class Transaction {
   public:
    explicit Transaction(SaveService& service) : _service(service) { ++_service._transactions; }
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    SaveService& _service;
  };

  bool Has(std::string_view key) const { return Preferences::Has(key); }

  // The default when the key is missing, and also when it holds something else than a T, which is reported as damage.
  template <class T>
  T Load(std::string_view key, T defaultValue) {
    if (!Has(key)) return defaultValue;
    if (std::optional<T> value = Find(key, defaultValue)) return *std::move(value);
    ReportDamage(key, "cannot be read");
    return defaultValue;
  }

  // On disk when this returns.
  template <class T>
  void Save(std::string_view key, const T& value) {
    if constexpr (Storable<T>) {
      Preferences::Set(key, value);
    } else {
      _json.clear();
      WriteJson(_json, value);
      Preferences::Set(key, _json);
    }
    Flush();
  }

  // A deletion reaches the disk with the next save.
  void Remove(std::string_view key) { Preferences::Delete(key); }
  void RemoveAll() { Preferences::DeleteAll(); }

  // Logs that a stored value cannot be taken as it is, and copies it to "Damaged_<key>", safe from the next save.
  void ReportDamage(std::string_view key, std::string_view problem);

 private:
  template <class T>
  static std::optional<T> Find(std::string_view key, [[maybe_unused]] const T& defaultValue) {
    if constexpr (Storable<T>) {
      return Preferences::Find<T>(key);
    } else {
      try {
        return FromJson(Preferences::Get<std::string>(key, ""), defaultValue);
      } catch (const JsonError&) {
        return std::nullopt;
      }
    }
  }

  void Flush() const;

  int _transactions = 0;
  std::string _json;  // kept for its memory
};

}  // namespace sandbar
