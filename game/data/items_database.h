/*
 * Holds the wallet's items as records that mix starting values with live state. Reading fills the
 * listed fields, then AfterRead keeps a copy of the unlock flag, since Init and SetUnlock later
 * overwrite it. The database owns the items and, once read, requires their tags to be distinct.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/core/kn_database.h"
#include "framework/pools/kn_pools_service.h"
#include "game/data/tagged_records.h"
#include "game/utils/saturating.h"
#include "platform/canvas/sprite.h"

namespace sandbar {

// One kind of thing in the wallet, with its live count.
class IItem {
 public:
  virtual ~IItem() = default;

  virtual KNTag ItemTag() const = 0;
  virtual const Asset<Sprite>& Icon() const = 0;
  virtual bool IsUnlock() const = 0;
  virtual int StartCount() const = 0;
  virtual bool StartsUnlocked() const = 0;
  virtual void Init(int count, bool isUnlock) = 0;
  virtual void Add(int amount) = 0;
  virtual int Get() const = 0;
  virtual KNPrototype GetPrototype() const = 0;
  virtual void SetUnlock(bool isUnlock) = 0;
};

class ValueItem final : public IItem {
 public:
  KNTag ItemTag() const override { return itemTag; }
  const Asset<Sprite>& Icon() const override { return icon; }
  bool IsUnlock() const override { return isUnlock; }
  int StartCount() const override { return startCount; }
  bool StartsUnlocked() const override { return _startsUnlocked; }
  // Replaces both live values outright but leaves startCount and _startsUnlocked alone, so the
  // starting state can still be asked for.
  void Init(int newCount, bool unlocked) override {
    count = newCount;
    isUnlock = unlocked;
  }
  void Add(int amount) override { count = SaturatingAdd(count, amount); }
  int Get() const override { return count; }
  KNPrototype GetPrototype() const override { return prototype; }
  void SetUnlock(bool unlocked) override { isUnlock = unlocked; }

  FIELDS(itemTag, prototype, startCount, count, isUnlock, icon)
  void AfterRead(const Reader&) { _startsUnlocked = isUnlock; }

 private:
  KNTag itemTag;
  KNPrototype prototype;  // of one unit in the world
  int startCount = 0;
  int count = 0;
  bool isUnlock = false;
  Asset<Sprite> icon;
  // Derived, so not in FIELDS: an item read as unlocked and then given SetUnlock(false) still
  // reports true here.
  bool _startsUnlocked = false;
};

class ItemsDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Items"; }
  // The const list cannot grow or shrink, yet the items behind its pointers can still be changed
  // through Add or SetUnlock.
  const std::vector<std::unique_ptr<IItem>>& Items() const { return items; }

  FIELDS(items)
  void AfterRead(const Reader& reader) const { RequireDistinctTags(reader, "items", items, &IItem::ItemTag); }

 private:
  std::vector<std::unique_ptr<IItem>> items;
};

}  // namespace sandbar
