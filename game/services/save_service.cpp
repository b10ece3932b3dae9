#include "game/services/save_service.h"

#include "platform/core/log.h"

namespace sandbar {

SaveService::Transaction::~Transaction() {
  --_service._transactions;
  _service.Flush();
}

void SaveService::ReportDamage(std::string_view key, std::string_view problem) {
  const std::string keptKey = fmt::format("Damaged_{}", key);
  Preferences::Copy(key, keptKey);
  // Not through KNDebug: a player who has lost progress should be able to find out why.
  Log::Warning(fmt::format("The saved \"{}\" {}; it is kept as \"{}\"", key, problem, keptKey));
}

void SaveService::Flush() const {
  if (_transactions == 0) Preferences::Flush();
}

}  // namespace sandbar
