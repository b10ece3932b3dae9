/*
 * Keeps a count and an unlock flag for the items of the database, with the text of an item under
 * its own key. LoadData fills the items from the store; Add, Remove and SetUnlock change one in
 * memory and save it at once. Add and Remove signal last, so a listener that reads the item finds
 * the new count.
 */
#include "game/services/item_service.h"

#include <cctype>
#include <charconv>

namespace sandbar {

namespace {

SaveKey KeyOf(const IItem& item) { return {"Item", item.ItemTag()}; }

// Sets the item from a text such as "25_True". False when that is not its form.
bool Parse(std::string text, IItem& item) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  int count = 0;
  const auto [flagStart, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  const std::string_view flag(flagStart, text.data() + text.size());
  // For "25_True" count is 25 and flag is "_true". A number too large for int, or text after the
  // flag, fails here, before Init has touched the item.
  if (error != std::errc() || (flag != "_true" && flag != "_false")) return false;
  item.Init(count, flag == "_true");
  return true;
}

}  // namespace

void ItemService::LoadData() {
  for (const auto& item : _itemsDatabase->Items()) Load(*item);
}

void ItemService::Add(KNTag tag, int amount) {
  IItem& item = Item(tag);
  item.Add(amount);
  Save(item);
  OnItemUpdate(tag, amount);
  OnItemAdd(tag, amount);
}

void ItemService::Remove(KNTag tag, int amount) {
  IItem& item = Item(tag);
  // Not -amount, which overflows for the lowest int.
  item.Add(SaturatingSubtract(0, amount));
  Save(item);
  OnItemUpdate(tag, amount);
}

void ItemService::SetUnlock(KNTag tag, bool state) {
  IItem& item = Item(tag);
  item.SetUnlock(state);
  Save(item);
}

IItem* ItemService::FindItem(KNTag tag) const {
  const auto* item = FindByTag(_itemsDatabase->Items(), tag, &IItem::ItemTag);
  return item ? item->get() : nullptr;
}

void ItemService::Load(IItem& item) {
  // The start values come first: TextOf turns them into the default for a missing key, and they
  // stay when Parse fails.
  item.Init(item.StartCount(), item.StartsUnlocked());
  if (!Parse(_saveService->Load(KeyOf(item), TextOf(item)), item)) {
    _saveService->ReportDamage(KeyOf(item), "is not a count and a flag");
  }
}

void ItemService::Save(const IItem& item) { _saveService->Save(KeyOf(item), TextOf(item)); }

const std::string& ItemService::TextOf(const IItem& item) {
  _text.clear();
  fmt::format_to(std::back_inserter(_text), "{}_{}", item.Get(), item.IsUnlock() ? "True" : "False");
  return _text;
}

}  // namespace sandbar
