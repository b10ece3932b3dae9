/*
 * Gives each Tracked object a slot in a shared table, whose generation lets a Handle tell its
 * object from a later one in the same slot.
 */
#include "platform/core/handle.h"

namespace platform {

Tracked::Tracked() {
  if (_freeSlots.empty()) {
    _index = static_cast<uint32_t>(_slots.size());
    // A slot begins at 1 because generation 0 marks an empty Handle.
    _slots.push_back({.generation = 1});
  } else {
    _index = _freeSlots.back();
    _freeSlots.pop_back();
  }
  _slots[_index].object = this;
}

Tracked::~Tracked() {
  // Handles made at generation 1 test false once the slot holds 2.
  _slots[_index] = {.generation = _slots[_index].generation + 1};
  _freeSlots.push_back(_index);
}

size_t Tracked::LiveCount() { return _slots.size() - _freeSlots.size(); }

}  // namespace platform
