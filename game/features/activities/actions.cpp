/*
 * Implements the steps in which a buyer queues, waits for an item, perhaps switches to the bar,
 * and leaves. The steps mostly add or remove components on the buyer as requests, and read
 * progress back from components such as InQueue and Stack. Those that use FindBuyer tolerate a
 * buyer that is gone, while those that use GetBuyer throw.
 */
#include "game/features/activities/actions.h"

#include <fmt/core.h>

#include "game/features/activities/components.h"
#include "game/features/buyer/components.h"
#include "game/features/destroy/components.h"
#include "game/features/pickup/components.h"
#include "game/features/queue/components.h"
#include "game/features/stack/components.h"
#include "platform/core/random.h"

namespace sandbar {
namespace {

// A zone counts only if it has a QueueZoneLimit. With a limit of 5, four waiting characters leave
// room and five do not.
bool HasBarQueueWithRoom(World& world) {
  for (auto [zone, queue, limit] : Filter<QueueZone, QueueZoneLimit>(world)) {
    if (IsTagged(zone, KNTags::Queue__Bar) && std::ssize(queue.Queue) < limit.maxCharactersCount) return true;
  }
  return false;
}

}  // namespace

void GoToQueueAction::Start(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  for (auto [zone] : Filter<With<QueueZone, TagRef>>(buyer.GetWorld())) {
    if (!IsTagged(zone, queueTag)) continue;
    // Only the first zone with the tag is asked. The step then lasts until the buyer has InQueue.
    buyer.Add<TryAddToQueue>(zone);
    return;
  }
}

bool GoToQueueAction::CheckCompletion(PackedEntity character) { return GetBuyer(character).Has<InQueue>(); }

void GoToQueueAction::End(PackedEntity character) { GetBuyer(character).SafeAdd<CanGoFromQueue>(); }

bool WaitForLeavingQueueAction::CheckCompletion(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  const InQueue* standing = buyer.Find<InQueue>();
  if (!standing) return true;
  const Entity zone = FindLinked(buyer, standing->queuePackedEntity);
  // Standing in a zone with another tag counts as having left this queue. A zone that is gone or
  // has no tag keeps the buyer waiting.
  return zone && zone.Has<TagRef>() && !IsTagged(zone, queueTag);
}

void WaitForTheItemAction::Start(PackedEntity character) {
  if (const Entity buyer = FindBuyer(character)) buyer.Set<TakeCertainItem>(itemTag);
}

bool WaitForTheItemAction::CheckCompletion(PackedEntity character) {
  const Entity buyer = FindBuyer(character);
  if (!buyer) return false;
  for (const Stack::Column& column : buyer.Get<Stack>().StacksContent) {
    // Only the front item of the first column that is not empty decides; later columns are not
    // looked at.
    if (!column.empty())
      return IsTagged(Linked(buyer, column.front().StackObject, "Could not unpack content"), itemTag);
  }
  return false;
}

void WaitForTheItemAction::End(PackedEntity character) {
  if (const Entity buyer = FindBuyer(character)) buyer.Remove<TakeCertainItem>();
}

std::string GoToBarAction::GetActionName() const {
  return fmt::format("Go to bar with {:g}% chance", goToBarChance * 100);
}

void GoToBarAction::End(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  if (!HasBarQueueWithRoom(buyer.GetWorld())) return;
  const ActivityData* bar = Resolve<ActivitiesService>().GetActivityData(KNTags::Activities__Bar);
  // The random number is drawn only when the bar is available. With a chance of 0.25, a draw of
  // 0.2 goes to the bar and 0.3 carries on with the present activity.
  if (!IsAvailable(bar, Resolve<BuildingsService>(), Resolve<TaskService>()) || Random::Value() > goToBarChance) return;
  // Activity has to go first, because ChangeActivitySystem passes over buyers that still have one.
  buyer.Remove<Activity, LinkedSpawnPoint>();
  buyer.SafeAdd<ClearStack>();
  buyer.Add<ChangeActivity>(KNTags::Activities__Bar);
}

void LeaveAction::Start(PackedEntity character) {
  const Entity buyer = FindBuyer(character);
  if (!buyer) return;
  // Without an exit no target is set here, and WalkAction treats a buyer with no target as
  // arrived.
  if (const Entity exit = Filter<ExitPoint>(buyer.GetWorld()).First()) buyer.Set<MoveTarget>(PositionOf(exit));
}

void LeaveAction::End(PackedEntity character) {
  const Entity buyer = FindBuyer(character);
  if (!buyer) return;
  buyer.SafeAdd<ClearStack>();
  buyer.SafeAdd<Destroy>();
  buyer.Remove<LinkedSpawnPoint>();
}

}  // namespace sandbar
