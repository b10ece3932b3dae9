#include "framework/core/kn_inject.h"

#include <algorithm>

namespace keelson {

void IKNInjectable::Mark(MarkedMember member) {
  // Bases are constructed first, so a member goes before all of its kind that another class has declared.
  const auto place = std::find_if(_marked.begin(), _marked.end(), [&](const MarkedMember& other) {
    return other.kind > member.kind || (other.kind == member.kind && *other.declaringClass != *member.declaringClass);
  });
  _marked.insert(place, std::move(member));
}

void IKNInjectable::InjectMarkedMembers(IKNContainer& container) {
  for (const MarkedMember& member : _marked) member.inject(container);
}

}  // namespace keelson
