#pragma once

#include <vector>

#include "game/data/unlockables_database.h"
#include "game/services/save_service.h"
#include "platform/core/signal.h"

namespace sandbar {

// The saved form of a building or a worker.
struct UnlockableDataContainer {
  bool isUnlock = false;
  std::vector<int> paidCount;
  FIELDS(isUnlock, paidCount)

  void Setup(const UnlockableData& data);
};

// What BuildingsService and WorkersService share: things that are paid for bit by bit, and are then unlocked. But for
// HasElement and GetData, a tag that it does not hold is a NullReferenceError.
class UnlockablesService : public IKNService {
 public:
  // Both come after the save; for the last payment, OnUnlock comes first.
  Signal<KNTag> OnPay;
  Signal<KNTag> OnUnlock;

  void Init();
  void LoadData();
  bool IsInitialized() const { return _isInitialized; }

  bool HasElement(KNTag tag) const { return GetData(tag) != nullptr; }
  // The one that holds the records.
  virtual const KNDatabase& Database() const = 0;
  UnlockableData* GetData(KNTag tag) const { return FindByTag(Records(), tag, &UnlockableData::tag); }

  bool IsUnlock(KNTag tag) const { return Data(tag).isUnlock; }
  void SetUnlock(KNTag tag, bool value);
  void Pay(KNTag tag, KNTag itemTag, int count);
  bool CheckPaid(KNTag tag) const { return Data(tag).IsPaidInFull(); }

  // What is still owed in one item.
  int GetCostCount(KNTag tag, KNTag itemTag) const;
  // Null when the price has no line for the item.
  const Cost* GetCost(KNTag tag, KNTag itemTag) const { return FindByTag(GetCost(tag), itemTag, &Cost::costTag); }
  const Cost* GetPaid(KNTag tag, KNTag itemTag) const { return FindByTag(GetPaid(tag), itemTag, &Cost::costTag); }
  const std::vector<Cost>& GetCost(KNTag tag) const { return Data(tag).cost; }
  const std::vector<Cost>& GetPaid(KNTag tag) const { return Data(tag).paid; }
  // Summed over all lines.
  int GetCosts(KNTag tag) const;
  int GetPaids(KNTag tag) const;

 protected:
  explicit UnlockablesService(std::string_view keyPrefix) : _keyPrefix(keyPrefix) {}

  virtual std::vector<UnlockableData>& Records() const = 0;
  int FullCount() const { return static_cast<int>(Records().size()); }
  int UnlockedCount() const;

 private:
  UnlockableData& Data(KNTag tag) const { return NotNull(GetData(tag)); }
  void Load(UnlockableData& data);
  void Save(const UnlockableData& data);

  KNInject<SaveService> _saveService{this};
  KNInjectMethod _markInit{this, &UnlockablesService::Init};
  const std::string_view _keyPrefix;
  UnlockableDataContainer _container;  // kept for its memory
  bool _isInitialized = false;
};

}  // namespace sandbar
