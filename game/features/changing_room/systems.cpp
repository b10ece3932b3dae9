/*
 * Takes changing rooms through their cycle by way of components. The head of the queue is given a
 * room, a timer runs while the room is Busy and InProgress, and ClothesChanged on the buyer tells
 * that it is over. Dirty rooms are cleaned once neither state holds, and the graphic step shows
 * all this on door, ring and dirt.
 */
#include "game/features/changing_room/systems.h"

#include "game/features/graphics_change/components.h"
#include "game/features/pickup/components.h"
#include "game/features/queue/queueing.h"

namespace sandbar {
namespace {

void PutOnSwimSuit(Entity buyer) {
  // A buyer without a chosen outfit keeps its looks, but has already been given ClothesChanged and
  // can go on.
  if (!buyer.Has<GraphicChanger>() || !buyer.Has<GraphicsAreSet>()) return;
  const auto& outfit = buyer.Get<GraphicChanger>().buyerGraphics.at(buyer.Get<GraphicsAreSet>().selectedIndex);
  outfit.main->SetActive(false);
  outfit.swimSuit->SetActive(true);
}

}  // namespace

void ChangingRoomsQueueSystem::Tick(SystemGroup&) {
  for (auto [zone, served] : _queues) {
    SelectFacilityForHead(zone, served.changingRooms, *_buildings,
                          {.error = "Can't get changing room entity", .isCleaned = true, .buildingFirst = true});
  }
}

void CheckChangingRoomBusySystem::Tick(SystemGroup&) {
  for (auto [entity, room, busy, change] : _rooms) {
    if (!room.changeClothesFX->IsPlaying()) room.changeClothesFX->Play();
    if (change.currentTimer < change.duration) {
      change.currentTimer += Time::Delta();
      continue;
    }
    const Entity buyer = Linked(entity, busy.botPackedEntity, "Can't unpack character entity in changing room");
    // This system leaves Busy and InProgress in place; ClothesChanged is its signal that the room
    // is done with.
    buyer.SafeAdd<ClothesChanged>();
    room.changeClothesFX->Stop();
    PutOnSwimSuit(buyer);
  }
}

void CleanChangingRoomSystem::Tick(SystemGroup&) {
  for (auto [entity, room] : _rooms) {
    if (_tasks->IsEarlyLocked(room.lockCleaningTaskIndex)) continue;
    if (Clean(entity, room.cleaningDuration, KNEvents::Game__Changing_Room_Cleaned)) room.cleanFX->Play();
  }
}

// A worker who is after something else only passes through.
bool CleanChangingRoomSystem::IsWilling(Entity cleaner) const {
  const TakeCertainItem* wish = cleaner.Find<TakeCertainItem>();
  // The wish counts against workers alone. A worker with no wish, or with one for trash, still
  // cleans.
  return !cleaner.Has<Worker>() || !wish || HasTag(wish->itemTag, KNTags::Items__Trash);
}

void UpdateChangingRoomGraphicSystem::Tick(SystemGroup&) {
  constexpr float kClosedScale = 0.79f, kOpenScale = 0.1f, kDoorSeconds = 0.3f;
  for (auto [entity, room, ring] : _rooms) {
    const bool closed = entity.Has<InProgress>();
    // The exchange stores the new state and yields the old one, so the tween starts on a change
    // and not on every frame. Killing the earlier tween keeps two from pulling at the same door.
    if (std::exchange(room.doorClosed, closed) != closed) {
      Tweens::Kill(*room.door);
      Tweens::ScaleX(*room.door, closed ? kClosedScale : kOpenScale, kDoorSeconds);
    }
    ShowCleaning(entity, ring);
    room.dirtyGraphic->SetActive(entity.Has<Dirty>());
  }
}

}  // namespace sandbar
