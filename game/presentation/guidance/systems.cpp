/*
 * Leads the player to what the current task is about. The arrow systems share ArrowsController:
 * one stores the target, the next stores whether it is in view, and two more read both to place
 * one arrow beside the player or another over the target. They need to run in that order for the
 * arrows to agree with the target within one tick. Two separate systems mark indicators for the
 * screen's edge arrow and turn the timer rings.
 */
#include "game/presentation/guidance/systems.h"

#include <optional>

#include "game/services/tasks/task_kinds.h"

namespace sandbar {
namespace {

// Of two that are equally near, the later.
Entity FindNearest(const auto& candidates, Vec3 from, auto&& qualifies) {
  Entity nearest;
  // Also the limit of the search: a candidate farther away than 10000 units is never chosen.
  float best = 10000;
  for (auto [candidate] : candidates) {
    if (!qualifies(candidate)) continue;
    const float distance = glm::distance(from, PositionOf(candidate));
    if (distance > best) continue;
    nearest = candidate;
    best = distance;
  }
  return nearest;
}

bool Anything(Entity) { return true; }

auto TaggedAs(KNTag tag) {
  return [tag](Entity candidate) { return IsTagged(candidate, tag); };
}

// A task that derives from one of the kinds matches too.
template <class... Kinds>
bool IsOneOf(const ITask& task) {
  return (dynamic_cast<const Kinds*>(&task) || ...);
}

Entity TargetOf(Entity controller, const ArrowsController& arrows) {
  return FindLinked(controller, arrows.currentTargetPackedEntity);
}

}  // namespace

void FindArrowsTargetSystem::Tick(SystemGroup&) {
  const Entity player = _players.First();
  const ITask* task = _tasks->GetCurrentTask();
  // A task at 3 of 3 no longer guides. The target is then overwritten with an empty entity, which
  // hides both arrows, rather than left at its last value.
  const bool guiding = player && task && task->NeedArrowTargeting() && task->GetCurrentValue() < task->GetTargetValue();
  for (auto [controller, arrows] : _controllers)
    arrows.currentTargetPackedEntity = guiding ? FindTarget(*task, player) : Entity();
}

Entity FindArrowsTargetSystem::FindTarget(const ITask& task, Entity player) const {
  const Vec3 from = PositionOf(player);
  const KNTag tag = task.GetTargetTag();
  if (IsOneOf<UnlockBuildingTask, UnlockWorkerTask>(task)) return FindPayZoneTarget(tag, from);
  if (IsOneOf<CollectItemTask>(task)) return FindResourceTarget(tag, from);
  if (IsOneOf<CleanChangingRoomTask>(task)) return FindChangingRoomTarget(from);
  if (IsOneOf<CleanJetSkiTask>(task)) return FindJetSkiTarget(from);
  if (IsOneOf<IssueItemTask, RentTask, UpgradePlayerParameterTask, UnlockEmployeeTask>(task)) {
    return FindBuildingTarget(tag, from);
  }
  // This task leads to two places in turn. With an empty stack the player is sent to the
  // generator, and as soon as the stack holds anything, whatever its kind, to the stack where it
  // belongs.
  if (const auto* fetch = dynamic_cast<const TakeObjectsFromGeneratorTask*>(&task)) {
    return player.Get<Stack>().Count() > 0 ? FindStackTarget(fetch->GetTargetStackTag(), from)
                                           : FindBuildingTarget(fetch->GetTargetGeneratorTag(), from);
  }
  if (IsOneOf<DropResourcesToStackTask, CollectItemsFromStackTask>(task)) return FindStackTarget(tag, from);
  // Reached only by a task that asks for arrows, so a new kind that does so needs a branch above
  // or the exception leaves Tick.
  throw std::out_of_range(task.GetDescription());
}

Entity FindArrowsTargetSystem::FindResourceTarget(KNTag tag, Vec3 from) const {
  return FindNearest(_resources, from, TaggedAs(tag));
}

Entity FindArrowsTargetSystem::FindStackTarget(KNTag tag, Vec3 from) const {
  return FindNearest(_stacks, from, TaggedAs(tag));
}

Entity FindArrowsTargetSystem::FindDropZoneTarget(KNTag tag, Vec3 from) const {
  return FindNearest(_dropZones, from, TaggedAs(tag));
}

Entity FindArrowsTargetSystem::FindBuildingTarget(KNTag tag, Vec3 from) const {
  return FindNearest(_buildings, from, [tag](Entity building) { return HasTag(building.Get<Building>().knTag, tag); });
}

Entity FindArrowsTargetSystem::FindPayZoneTarget(KNTag tag, Vec3 from) const {
  return FindNearest(_payZones, from, [tag](Entity zone) { return HasTag(zone.Get<PayZone>().knTag, tag); });
}

Entity FindArrowsTargetSystem::FindChangingRoomTarget(Vec3 from) const {
  return FindNearest(_dirtyRooms, from, Anything);
}

Entity FindArrowsTargetSystem::FindJetSkiTarget(Vec3 from) const { return FindNearest(_dirtyJetSkis, from, Anything); }

void CheckArrowsTargetVisibilitySystem::Tick(SystemGroup&) {
  const Entity camera = _cameras.Last();
  for (auto [controller, arrows] : _controllers) {
    const Entity target = TargetOf(controller, arrows);
    // Without a target the flag is cleared. With a target but no camera it keeps its last value,
    // since nothing can be measured; IsInView is called only when both exist.
    if (!target || camera) arrows.targetIsVisible = target && IsInView(camera, PositionOf(target));
  }
}

void DirectionArrowSystem::Tick(SystemGroup&) {
  for (auto [controller, arrows] : _controllers) {
    const Entity target = TargetOf(controller, arrows);
    // An unaffordable target gets no direction arrow, though PointArrowSystem still marks it once
    // it is in view.
    const bool shown = target && !arrows.targetIsVisible && CheckTargetAvailable(target);
    SceneObject& arrow = *arrows.directionArrow;
    arrow.SetActive(shown);
    if (!shown) continue;
    // With the player at (0, 0, 0), the target at (10, 0, 0) and an offset of 2, the arrow stands
    // at (2, 0, 0). Without a player it stays where it was and only turns.
    if (const Entity player = _players.First()) {
      arrow.SetPosition(PositionOf(player) +
                        Normalized(PositionOf(target) - PositionOf(player)) * arrows.directionArrowOffset);
    }
    arrow.LookAt(PositionOf(target));
  }
}

bool DirectionArrowSystem::CheckTargetAvailable(Entity target) const {
  const std::optional<int> price = PriceAt(target);
  // A target without a price is available, and cash equal to the price is enough.
  return !price || *price <= _items->Get(KNTags::Items__Cash);
}

// An upgrade building has a price only while the current task is about that kind of upgrade; with
// another task, and for other buildings, the result is empty. Cash then plays no part in whether
// the arrow shows.
std::optional<int> DirectionArrowSystem::PriceAt(Entity target) const {
  if (const Building* building = target.Find<Building>()) {
    const ITask* task = _tasks->GetCurrentTask();
    if (HasTag(building->knTag, KNTags::Buildings__Upgrade_Player)) {
      const auto* upgrade = dynamic_cast<const UpgradePlayerParameterTask*>(task);
      if (upgrade) return _playerParameters->GetNextUpgradePrice(upgrade->GetParameterTag());
    } else if (HasTag(building->knTag, KNTags::Buildings__Upgrade_Workers) && task &&
               IsOneOf<UnlockEmployeeTask>(*task)) {
      return _workerParameters->GetNextUpgradePrice(KNTags::Upgrade_Parameters__Employee);
    }
  } else if (const PayZone* zone = target.Find<PayZone>()) {
    // What is still owed counts, not the full cost: 100 with 30 paid gives 70. A zone that no
    // service knows costs 0.
    const UnlockablesService* service = _purchases.Find(zone->knTag);
    return service ? TruncateToInt(static_cast<double>(service->GetCosts(zone->knTag)) - service->GetPaids(zone->knTag))
                   : 0;
  }
  return std::nullopt;
}

void PointArrowSystem::Tick(SystemGroup&) {
  for (auto [controller, arrows] : _controllers) {
    const Entity target = TargetOf(controller, arrows);
    const bool shown = target && arrows.targetIsVisible;
    arrows.pointArrow->SetActive(shown);
    if (shown) arrows.pointArrow->SetPosition(PositionOf(target));
  }
}

// Only adds the marker. The filter passes over indicators that already have it, so later ticks
// leave them alone.
void SetMaxIndicatorScreenNotificationArrowTargetSystem::Tick(SystemGroup&) {
  for (auto [marker, indicator] : _markers) {
    if (!indicator.ignoreNotificationArrow) marker.Add<ScreenNotificationArrowTarget>();
  }
}

void UpdateTimerIndicatorTransformSystem::Tick(SystemGroup&) {
  const Entity rig = _rigs.Last();
  if (!rig) return;
  // Worked out once, as all rings take the same rotation; without a rig they keep their last one.
  const Quat facing = ParallelToView(rig);
  for (auto [entity, ring] : _rings) ring.timerGraphic->SetRotation(facing);
}

}  // namespace sandbar
