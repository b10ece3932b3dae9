#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/per_engine.h"

namespace platform {

// The components of one class that are at work, in the order in which they started. A component joins in OnEnable and
// leaves in OnDisable, which it may also do while the roster is being walked.
template <class T>
class Roster {
 public:
  static void Join(T* member) {
    auto& roster = PerEngine<Roster>();
    // Not only before a walk: without a window, nothing walks the rosters of what is drawn.
    if (roster._members.size() == roster._members.capacity()) roster.CloseGaps();
    roster._members.push_back(member);
  }

  static void Leave(T* member) {
    auto& roster = PerEngine<Roster>();
    const auto place = std::find(roster._members.rbegin(), roster._members.rend(), member);
    if (place == roster._members.rend()) return;
    *place = nullptr;
    roster._hasGaps = true;
  }

  // The one that joined last; null when there is none.
  static T* Last() {
    T* last = nullptr;
    ForEach([&](T& member) { last = &member; });
    return last;
  }

  static void ForEach(auto&& visit) {
    auto& roster = PerEngine<Roster>();
    roster.CloseGaps();
    const Walk walk(roster._walks);
    for (size_t i = 0; i < roster._members.size(); ++i) {
      if (T* member = roster._members[i]) visit(*member);
    }
  }

 private:
  struct Walk {
    explicit Walk(int& walks) : walks(walks) { ++walks; }
    ~Walk() { --walks; }
    int& walks;
  };

  void CloseGaps() {
    if (_walks == 0 && std::exchange(_hasGaps, false)) std::erase(_members, nullptr);
  }

  std::vector<T*> _members;
  int _walks = 0;
  bool _hasGaps = false;
};

}  // namespace platform
