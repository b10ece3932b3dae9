/*
 * Tracks payments towards things for sale and unlocks each once its price is met. The live state
 * sits in the database records: Init fills them from the save, and Pay and SetUnlock change them,
 * save them and then signal.
 */
#include "game/services/unlockables_service.h"

#include "game/utils/saturating.h"

namespace sandbar {

namespace {

int Total(const std::vector<Cost>& lines) {
  int total = 0;
  for (const Cost& line : lines) total = SaturatingAdd(total, line.count);
  return total;
}

}  // namespace

void UnlockableDataContainer::Setup(const UnlockableData& data) {
  isUnlock = data.isUnlock;
  paidCount.clear();
  // Only the counts are stored, without their item tags, so a saved count belongs to a price line
  // by position. Reordering the lines would move old payments to other items.
  for (const Cost& line : data.paid) paidCount.push_back(line.count);
}

void UnlockablesService::Init() {
  LoadData();
  _isInitialized = true;
}

void UnlockablesService::LoadData() {
  for (UnlockableData& data : Records()) Load(data);
}

void UnlockablesService::SetUnlock(KNTag tag, bool value) {
  UnlockableData& data = Data(tag);
  data.isUnlock = value;
  // Saved before the signal, so listeners find the new state already stored. Locking again is
  // saved but raises nothing.
  Save(data);
  if (value) OnUnlock(tag);
}

void UnlockablesService::Pay(KNTag tag, KNTag itemTag, int count) {
  UnlockableData& data = Data(tag);
  Cost& paid = NotNull(FindByTag(data.paid, itemTag, &Cost::costTag));
  paid.count = SaturatingAdd(paid.count, count);
  // SetUnlock saves the whole record, the new payment included, so one save is enough on either
  // path.
  data.IsPaidInFull() ? SetUnlock(tag, true) : Save(data);
  OnPay(tag);
}

int UnlockablesService::GetCostCount(KNTag tag, KNTag itemTag) const {
  return SaturatingSubtract(NotNull(GetCost(tag, itemTag)).count, NotNull(GetPaid(tag, itemTag)).count);
}

int UnlockablesService::GetCosts(KNTag tag) const { return Total(GetCost(tag)); }
int UnlockablesService::GetPaids(KNTag tag) const { return Total(GetPaid(tag)); }

int UnlockablesService::UnlockedCount() const {
  return static_cast<int>(std::ranges::count(Records(), true, &UnlockableData::isUnlock));
}

void UnlockablesService::Load(UnlockableData& data) {
  const SaveKey key(_keyPrefix, data.tag);
  const auto saved = _saveService->Load(key, UnlockableDataContainer{false, std::vector(data.paid.size(), 0)});
  bool isMended = saved.paidCount.size() < data.paid.size();
  // Fits the saved counts to today's price lines: with three lines, a saved 30 and -5 become 30, 0
  // and 0, and the record is reported. Surplus saved counts are ignored.
  for (size_t line = 0; line < data.paid.size(); ++line) {
    const int count = line < saved.paidCount.size() ? saved.paidCount[line] : 0;
    data.paid[line].count = std::max(count, 0);
    isMended |= count < 0;
  }
  // Only a payment unlocks, and none would come for something on which nothing is owed.
  data.isUnlock = saved.isUnlock || (Total(data.paid) > 0 && data.IsPaidInFull());
  if (isMended || data.isUnlock != saved.isUnlock) _saveService->ReportDamage(key, "does not fit the price");
}

void UnlockablesService::Save(const UnlockableData& data) {
  _container.Setup(data);
  _saveService->Save(SaveKey(_keyPrefix, data.tag), _container);
}

}  // namespace sandbar
