#pragma once

#include <algorithm>
#include <vector>

namespace platform {

// A set of a few elements that iterates in insertion order.
template <class T>
class OrderedSet {
 public:
  bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

  // Both answer whether the set changed.
  bool Add(const T& value) {
    if (Contains(value)) return false;
    _values.reserve(kUsualMost);  // at the first, so that a set in use does not grow step by step
    _values.push_back(value);
    return true;
  }
  bool Remove(const T& value) { return std::erase(_values, value) > 0; }
  void Clear() { _values.clear(); }

  bool empty() const { return _values.empty(); }
  size_t size() const { return _values.size(); }
  auto begin() const { return _values.begin(); }
  auto end() const { return _values.end(); }

  using value_type = T;

 private:
  static constexpr size_t kUsualMost = 8;

  std::vector<T> _values;
};

}  // namespace platform
