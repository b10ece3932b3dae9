#pragma once

#include "game/data/items_database.h"
#include "game/services/save_service.h"
#include "platform/core/signal.h"

namespace sandbar {

// The wallet. Every change is saved, and then announced. An item that it does not hold is a NullReferenceError.
class ItemService final : public IKNService {
 public:
  Signal<KNTag, int> OnItemUpdate;  // the amount as it was given to Add or Remove, so the two look alike
  Signal<KNTag, int> OnItemAdd;     // after OnItemUpdate, for Add alone

  void Init() { LoadData(); }
  void LoadData();

  void Add(KNTag tag, int amount);
  // May leave the count below zero.
  void Remove(KNTag tag, int amount);
  void SetUnlock(KNTag tag, bool state);

  int Get(KNTag tag) const { return Item(tag).Get(); }
  bool IsUnlock(KNTag tag) const { return Item(tag).IsUnlock(); }
  KNPrototype GetPrototype(KNTag tag) const { return Item(tag).GetPrototype(); }
  const Asset<Sprite>& GetIcon(KNTag tag) const { return Item(tag).Icon(); }

  bool HasItem(KNTag tag) const { return FindItem(tag) != nullptr; }
  IItem* FindItem(KNTag tag) const;

 private:
  IItem& Item(KNTag tag) const { return NotNull(FindItem(tag)); }
  void Load(IItem& item);
  void Save(const IItem& item);
  const std::string& TextOf(const IItem& item);

  KNInject<ItemsDatabase> _itemsDatabase{this};
  KNInject<SaveService> _saveService{this};
  KNInjectMethod _markInit{this, &ItemService::Init};
  std::string _text;  // kept for its memory
};

}  // namespace sandbar
