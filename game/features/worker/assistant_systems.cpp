/*
 * Keeps assistants busy: spawns them up to the upgrade value, gives idle ones a role and steers
 * them through it. The role component decides which navigation system moves an assistant, and
 * EndRole strips it so that another can be given. Progress lives on the entities: ActivityTarget
 * is the object or pile being served, Selected the container or storage to visit on the way,
 * TakeCertainItem the item wanted. SelectedAsTarget and Carry are the matching claims on the
 * served side. They have to go when the work there ends, or other assistants would keep passing it
 * over.
 */
#include "game/features/worker/assistant_systems.h"

#include <algorithm>

#include "game/features/buyer/walking.h"
#include "game/features/common/components.h"
#include "game/features/drop/components.h"
#include "game/features/pickup/components.h"
#include "game/features/worker/hiring_systems.h"
#include "platform/core/random.h"

namespace sandbar {
namespace {

float CarryingCapacity(const WorkerParametersService& parameters) {
  return parameters.GetCurrentUpgradeValue(KNTags::Upgrade_Parameters__Stack_Capacity);
}

int LoadOf(Entity worker) { return worker.Get<Stack>().Count(); }

bool HasNoLimit(const WorkerParametersService& parameters) {
  return RoundToInt(CarryingCapacity(parameters)) == kNoLimit;
}

// By the rounded capacity too, which is all that zones will load it to: it would otherwise wait for ever.
bool IsFull(Entity worker, const WorkerParametersService& parameters) {
  // With a capacity of 2.4, two items are a full load: 2.4 <= 2 fails, but the rounded 2 <= 2
  // holds.
  const float capacity = CarryingCapacity(parameters);
  return !HasNoLimit(parameters) &&
         (capacity <= static_cast<float>(LoadOf(worker)) || RoundToInt(capacity) <= LoadOf(worker));
}

// One without a limit takes what the pile that it stocks lacks, or it would take from a rack that refills for ever.
bool CarriesAllItLacks(Entity courier, Entity target, const WorkerParametersService& parameters) {
  // The load is counted as if already delivered: a pile for 10 that holds 4 lacks nothing more
  // once the courier carries 6.
  const Stack& pile = Linked(courier, target.Get<DropZone>().stackObject).Get<Stack>();
  return HasNoLimit(parameters) && !HasRoom(pile, LoadOf(courier));
}

Entity TargetOf(Entity worker) { return Linked(worker, worker.Get<ActivityTarget>().target); }
Entity SelectionOf(Entity worker) { return Linked(worker, worker.Get<Selected>().selectedPacketEntity); }

// Whatever it still carries is thrown away.
template <class Role>
void EndRole(Entity worker) {
  // UniversalWorkerControlSystem skips whoever has a role, so removing it here is what makes the
  // assistant available again. Targets and claims are not touched; the steps before this one must
  // have released them.
  worker.SafeAdd<ClearStack>();
  worker.Remove<MoveTarget, Role>();
}

}  // namespace

void AssistantSpawnSystem::Tick(SystemGroup&) {
  if (!_spawner.IsReady()) return;
  const float wanted = _parameters->GetCurrentUpgradeValue(KNTags::Upgrade_Parameters__Employee);
  // At most one assistant is added per tick, and none is dismissed when the value drops. The
  // comparison is fractional: 2.5 wanted with two present brings a third.
  if (wanted > static_cast<float>(_assistants.Count())) {
    EnableWalking(_spawner.Spawn(KNPrototypes::Workers__Assistant, {.Position = Vec3(0)}));
  }
}

void UniversalWorkerControlSystem::Tick(SystemGroup&) {
  for (auto [assistant] : _assistants) {
    if (assistant.Has<Cleaner>() || assistant.Has<Courier>()) continue;
    if (const Entity area = CanSetCleaner()) {
      assistant.Add<Cleaner>(ObjectOf(area));
      assistant.Remove<Relax>();
    } else if (CanSetCourier()) {
      // The role starts at FindNewTarget, and the pile is reserved there, not here. Several
      // assistants can therefore become couriers in one tick for the same pile; one that then
      // finds none left goes straight to End.
      assistant.Add<Courier>();
      assistant.Remove<Relax>();
    } else {
      // This branch runs again on every tick without work, hence SafeAdd, where a plain Add would
      // meet a component that is already there.
      assistant.SafeAdd<ClearStack>();
      assistant.SafeAdd<Relax>();
    }
  }
}

Entity UniversalWorkerControlSystem::CanSetCleaner() const {
  for (auto [area, settings] : _areas) {
    bool dirty = false, claimed = false;
    for (const ObjectRef object : settings.objectsToBeCleaned) {
      const Entity facility = Linked(area, object, "Failed to get entity form {0}");
      dirty |= facility.Has<Dirty>();
      claimed |= facility.Has<SelectedAsTarget>();
    }
    // One claimed object rules out the whole area, even if a second one in it is dirty, so a
    // cleaner already at work there gets to that one itself.
    if (dirty && !claimed) return area;
  }
  return {};
}

void CleanerNavigationSystem::Tick(SystemGroup&) {
  for (auto [cleaner, role] : _cleaners) {
    const CleanerSettings& area = Linked(cleaner, role.targetObject).Get<CleanerSettings>();
    // A cleaner that fills up halfway keeps its ActivityTarget and its claim. It selects the
    // container, empties its load, and returns to the same object once Selected is gone. The
    // Selected branch comes first so that unloading, once begun, goes on until nothing is left.
    const bool full = IsFull(cleaner, *_parameters);
    if (!full && !cleaner.Has<ActivityTarget>()) FindNewTarget(cleaner, area);

    if (cleaner.Has<Selected>()) {
      GoToTrashDrop(cleaner);
    } else if (!full && cleaner.Has<ActivityTarget>()) {
      GoToTarget(cleaner, area);
    } else if (full || LoadOf(cleaner) > 0) {
      FindTrashDrop(cleaner, area);
    } else {
      End(cleaner);
    }
  }
}

void CleanerNavigationSystem::FindNewTarget(Entity cleaner, const CleanerSettings& area) {
  for (const ObjectRef object : area.objectsToBeCleaned) {
    const Entity facility = Linked(cleaner, object);
    if (!facility.Has<Dirty>() || facility.Has<SelectedAsTarget>()) continue;
    // The two components are set as a pair and removed as a pair in GoToTarget; the claim keeps
    // other cleaners from choosing this object.
    cleaner.Add<ActivityTarget>(facility);
    facility.Add<SelectedAsTarget>();
    return;
  }
}

void CleanerNavigationSystem::GoToTarget(Entity cleaner, const CleanerSettings& area) {
  const Entity facility = TargetOf(cleaner);
  cleaner.Set<TakeCertainItem>(KNTags::Items__Trash);
  if (facility.Has<Dirty>()) {
    // For an object at (4, 0, 2) that faces along +z, an offset of 1.5 puts the cleaner at (4, 0,
    // 3.5).
    WalkTo(cleaner, PositionOf(facility) + TransformOf(facility).Forward() * area.offset);
  } else {
    cleaner.Remove<ActivityTarget>();
    facility.Remove<SelectedAsTarget>();
  }
}

void CleanerNavigationSystem::FindTrashDrop(Entity cleaner, const CleanerSettings& area) {
  cleaner.Add<Selected>(Linked(cleaner, area.trashContainer));
}

void CleanerNavigationSystem::GoToTrashDrop(Entity cleaner) {
  LoadOf(cleaner) > 0 ? WalkTo(cleaner, PositionOf(SelectionOf(cleaner))) : cleaner.Remove<Selected>();
}

void CleanerNavigationSystem::End(Entity cleaner) { EndRole<Cleaner>(cleaner); }

void CourierNavigationSystem::Tick(SystemGroup&) {
  // One step is performed per tick, and its answer is stored for the next tick. A step that
  // answers itself is waiting or still walking.
  for (auto [courier, role] : _couriers) role.sequence = Perform(courier, role.sequence);
}

Courier::Sequence CourierNavigationSystem::Perform(Entity courier, Step step) const {
  switch (step) {
    case Step::FindNewTarget:
      return FindNewTarget(courier);
    case Step::FindStorage:
      return FindStorage(courier);
    case Step::GoToStorage:
      return GoToStorage(courier);
    case Step::GoToTarget:
      return GoToTarget(courier);
    case Step::End:
      return End(courier);
  }
  throw std::out_of_range("sequence");
}

Courier::Sequence CourierNavigationSystem::FindNewTarget(Entity courier) const {
  const Entity pile = _restocking.FindEmptiestPile();
  if (!pile) return Step::End;
  courier.Add<ActivityTarget>(pile);
  int& reserved = pile.SafeAdd<Carry>().count;
  if (HasNoLimit(*_parameters)) {
    // It brings all that the pile lacks, so the reservations cover all of it, and the next courier goes elsewhere.
    const Stack& stack = pile.Get<Stack>();
    // The amount replaces earlier reservations instead of adding to them: a pile for 10 that holds
    // 4 gets 6, whatever was reserved before. A pile without a maximum can't run out of room, so
    // its count stays as it was.
    if (stack.maxObjStackCount != kNoLimit) reserved = stack.maxObjStackCount - stack.Count();
  } else {
    // The sum is cut only after adding: 3 reserved and a capacity of 2.5 make 5. A negative
    // capacity counts as 0, so it can't shrink what others reserved.
    reserved = TruncateToInt(reserved + double{std::max(CarryingCapacity(*_parameters), 0.0f)});
  }
  return Step::FindStorage;
}

Courier::Sequence CourierNavigationSystem::FindStorage(Entity courier) const {
  const Entity storage = _restocking.FindStorageFor(TargetOf(courier));
  // Until a storage has stock the courier tries again on each tick, keeping its pile and its
  // reservation.
  if (!storage) return Step::FindStorage;
  courier.Add<Selected>(storage);
  return Step::GoToStorage;
}

Courier::Sequence CourierNavigationSystem::GoToStorage(Entity courier) const {
  const Entity pile = TargetOf(courier), storage = SelectionOf(courier);
  if (IsFull(courier, *_parameters) || storage.Get<Stack>().Count() == 0 ||
      CarriesAllItLacks(courier, pile, *_parameters)) {
    // An emptied storage also ends the loading, so the courier may leave with a part load or
    // nothing; GoToTarget copes with both. Dropping the wish keeps it from taking more on the way.
    courier.Remove<TakeCertainItem, Selected>();
    return Step::GoToTarget;
  }
  // It may have finished someone's cleaning in passing, and no storage serves whoever carries trash.
  if (HoldsAny(courier, [](Entity item) { return IsTagged(item, KNTags::Items__Trash); }))
    courier.SafeAdd<ClearStack>();
  courier.Set<TakeCertainItem>(pile.Get<DropZone>().dropItemTags.at(0));
  WalkTo(courier, PositionOf(storage));
  return Step::GoToStorage;
}

Courier::Sequence CourierNavigationSystem::GoToTarget(Entity courier) {
  const Entity pile = Linked(courier, TargetOf(courier).Get<DropZone>().stackObject);
  if (HasRoom(pile.Get<Stack>())) {
    WalkTo(courier, PositionOf(pile));
    // What else it has picked up on the way would never be unloaded.
    if (HoldsStockFor(courier, pile)) return Step::GoToTarget;
  }
  pile.Remove<Carry>();
  // EndRole leaves ActivityTarget alone. If it stayed, the assistant's next turn as a cleaner
  // would treat this pile as its dirty object.
  courier.Remove<ActivityTarget>();
  return Step::End;
}

Courier::Sequence CourierNavigationSystem::End(Entity courier) {
  EndRole<Courier>(courier);
  return Step::End;
}

void RelaxNavigationSystem::Tick(SystemGroup&) {
  constexpr int kWalkPercent = 60;
  constexpr float kShortestPause = 1.5f, kLongestPause = 3.5f;
  for (auto [area] : _areas) {
    const Bounds& bounds = area.Get<BoundsRef>().bounds;
    const Vec3 origin = PositionOf(area) + bounds.center, extents = bounds.Extents();
    for (auto [assistant] : _resting) {
      if (assistant.Has<MoveTarget>() || assistant.Has<Delay>()) continue;
      // The test is a circle with the larger half-extent as its radius: with extents of 6 by 2, an
      // assistant 5 away on the short side still counts as inside. One outside walks back without
      // rolling the dice.
      const bool outside = glm::distance(PositionOf(assistant), origin) > std::max(extents.x, extents.z);
      if (outside || Random::Range(0, 100) < kWalkPercent) {
        Walk(assistant, origin, extents);
      } else {
        assistant.Add<Delay>(Random::Range(kShortestPause, kLongestPause));
      }
    }
  }
}

void RelaxNavigationSystem::Walk(Entity assistant, Vec3 origin, Vec3 extents) {
  const Vec3 min = origin - extents, max = origin + extents;
  WalkTo(assistant, Vec3{Random::Range(min.x, max.x), 0, Random::Range(min.z, max.z)});
}

}  // namespace sandbar
