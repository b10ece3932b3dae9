#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/content/reader.h"
#include "platform/core/errors.h"
#include "platform/core/per_engine.h"

namespace platform {

// A shared piece of content, such as a model or a sound. Using an empty one throws.
//
// Content names an asset by its path without the extension ("models/palm"), and each is loaded once. T is read from
// that JSON file, unless it has a constructor from the name. A JSON asset may also be written in place of its name.
template <class T>
class Asset {
 public:
  Asset() = default;
  explicit Asset(std::shared_ptr<T> value) : _value(std::move(value)) {}

  static Asset Load(const std::string& name) {
    auto& loaded = PerEngine<Cache>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) {
      if (!found->second) throw ContentError(name + ": it refers to itself");
      return found->second;
    }
    Asset& entry = loaded[name];
    try {
      return entry = FromFile(name);
    } catch (...) {
      loaded.erase(name);
      throw;
    }
  }

  void Read(const Reader& reader) {
    if (reader.IsNull()) return _value.reset();
    if constexpr (!kLoadsItself) {
      if (!reader.IsText()) return platform::Read(reader, *(_value = std::make_shared<T>()));
    }
    const std::string& name = reader.Text();
    try {
      *this = Load(name);
    } catch (const ContentError& error) {
      reader.Fail(error.what());
    }
  }

  explicit operator bool() const { return _value != nullptr; }
  T* Get() const { return _value.get(); }
  T& operator*() const { return NotNull(Get()); }
  T* operator->() const { return &**this; }
  bool operator==(const Asset&) const = default;

 private:
  static constexpr bool kLoadsItself = !std::is_aggregate_v<T> && std::is_constructible_v<T, const std::string&>;

  struct Cache {
    std::map<std::string, Asset> byName;
  };

  static Asset FromFile(const std::string& name) {
    if constexpr (kLoadsItself) {
      return Asset(std::make_shared<T>(name));
    } else {
      Asset asset(std::make_shared<T>());
      platform::Read(Document::Load(name + ".json").Root(), *asset);
      return asset;
    }
  }

  std::shared_ptr<T> _value;
};

}  // namespace platform
