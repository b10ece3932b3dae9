#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/preferences/stored_value.h"

namespace sandbar {

// Damages data at random, and keeps an account of what it did. The same seed does the same damage.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : _random(seed) {}

  int Below(size_t count) { return _random.Range(0, static_cast<int>(count)); }
  bool OneIn(int count) { return Below(count) == 0; }
  template <class List>
  auto& AnyOf(List& list) {
    return *std::next(std::begin(list), Below(std::size(list)));
  }

  // Changes one value, field or reference, or a few numbers, and leaves valid JSON.
  void MutateJson(std::string& text);
  // Overwrites, drops, repeats or cuts off bytes. Headers get more than their share.
  void DamageBytes(std::string& bytes);
  // Puts an extreme in place of a number in any text.
  void MutateNumberIn(std::string& text);
  // Changes, removes or copies one value.
  void MutateStore(platform::StoredValues& values);

  const std::string& Account() const { return _account; }

 private:
  using Json = nlohmann::ordered_json;
  struct Place;

  void MutateNumbers(Json& document);
  void MutateOnePlace(Json& document);
  void Replace(const Place& place, Json value);
  Json Changed(const Json& value);
  Json AnyNumber();
  void Rearrange(const Place& place);
  platform::StoredValue Changed(platform::StoredValue value);
  void Note(const std::string& deed) { _account += deed.substr(0, 300) + "\n"; }

  platform::RandomStream _random;
  std::string _account;
};

}  // namespace sandbar
