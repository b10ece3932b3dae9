/*
 * Advances the cleaning of a facility by whoever stands in its zone, then clears its dirt,
 * announces the event and sends one piece of trash to the finisher. Progress lives in the
 * facility's Cleaning component, which the ring reads.
 */
#include "game/features/common/cleaning.h"

#include "game/features/interaction_zone/occupancy.h"
#include "game/features/spawn_objects/spawner.h"

namespace sandbar {

bool CleaningSystem::Clean(Entity facility, float duration, KNEvent cleaned) const {
  // When the zone loses CanInteract, progress is lost and the next cleaner starts from zero.
  if (!facility.Has<CanInteract>()) facility.Remove<Cleaning>();
  const Entity finisher = FindMember(facility, [&](Entity cleaner) {
    if (!IsWilling(cleaner) || !HasHandsForTrash(cleaner)) return false;
    if (!facility.Has<Cleaning>()) facility.Add<Cleaning>().duration = duration;
    Cleaning& work = facility.Get<Cleaning>();
    if (work.currentTimer >= work.duration) return true;
    // Answering false sends the search on to the next member, so helpers add up: two cleaners
    // finish a 6 second job in about 3.
    work.currentTimer += Time::Delta();
    return false;
  });
  if (!finisher) return false;

  facility.Remove<Dirty, Cleaning>();
  _events->Broadcast(cleaned);
  RequestSeries(KNPrototypes::Trash__Trash_1, 1, TransformOf(facility), finisher);
  return true;
}

// It has room, and every column starts with trash.
bool CleaningSystem::HasHandsForTrash(Entity cleaner) const {
  const Stack* stack = cleaner.Find<Stack>();
  if (!stack) return true;
  if (_capacities.RoomIn(cleaner) == 0) return false;
  for (const Stack::Column& column : stack->StacksContent) {
    for (const StackContent& entry : column) {
      const Entity item = FindLinked(cleaner, entry.StackObject);
      if (!item || !item.Has<TagRef>()) continue;
      if (!IsTagged(item, KNTags::Items__Trash)) return false;
      // The first tagged item settles the column, and those above it are not looked at.
      break;
    }
  }
  return true;
}

void ShowCleaning(Entity facility, const TimerIndicator& ring) {
  const Cleaning* work = facility.Find<Cleaning>();
  work ? ring.Show(work->currentTimer, work->duration) : ring.Hide();
}

}  // namespace sandbar
