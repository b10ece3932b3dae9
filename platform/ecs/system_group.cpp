/*
 * Builds systems and runs them in the order in which they were added. While AddMadeBy constructs
 * one, groupOfNewSystem names the group, which is how Filter fields find their world and Injected
 * fields leave a callback in _fields. Inject later offers its values to those callbacks.
 */
#include "platform/ecs/system_group.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

SystemGroup* groupOfNewSystem = nullptr;

}  // namespace

int detail::NextFilterIndex() {
  static int count = 0;
  return count++;
}

World* detail::WorldOfNewSystem() { return groupOfNewSystem ? &groupOfNewSystem->GetWorld() : nullptr; }

void SystemGroup::AddFieldOfNewSystem(Field field) { NotNull(groupOfNewSystem)._fields.push_back(std::move(field)); }

void SystemGroup::AddMadeBy(std::unique_ptr<System> (*make)()) {
  const size_t fieldsBefore = _fields.size();
  groupOfNewSystem = this;
  try {
    _systems.push_back(make());
  } catch (...) {
    groupOfNewSystem = nullptr;
    // The callbacks added since then point into a system that no longer exists.
    _fields.resize(fieldsBefore);
    throw;
  }
  groupOfNewSystem = nullptr;
}

SystemGroup& SystemGroup::Inject(const std::vector<Tracked*>& values) {
  for (const Field& takes : _fields) {
    for (Tracked* value : values) {
      if (takes(value)) break;
    }
  }
  return *this;
}

void SystemGroup::Init() {
  for (const auto& system : _systems) system->Init(*this);
}

void SystemGroup::Run() {
  for (const auto& system : _systems) system->Run(*this);
}

}  // namespace platform
