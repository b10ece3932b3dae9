/*
 * Answers the automatic player's questions about the running game by filtering the world's
 * entities and asking the services. Nothing is cached, so each answer holds for the moment of the
 * call. Most searches go through AllWith, which leaves out hidden objects, and links between
 * entities are followed from the zone to its pile. Apart from Avatar, the functions need the
 * container to exist.
 */
#include "tests/playthrough/resort.h"

#include <algorithm>

#include "framework/ecs/kn_worlds_service.h"
#include "framework/pools/kn_pools_service.h"
#include "game/features/changing_room/components.h"
#include "game/features/common/components.h"
#include "game/features/drop/components.h"
#include "game/features/generator/components.h"
#include "game/features/jet_ski/components.h"
#include "game/features/pay_zone/components.h"
#include "game/features/pickup/components.h"
#include "game/features/player/components.h"
#include "game/features/queue/queueing.h"
#include "game/features/send_event_zone/components.h"
#include "game/features/stack/stacking.h"
#include "game/presentation/camera/components.h"
#include "game/services/buildings_service.h"
#include "game/services/item_service.h"
#include "game/services/task_service.h"
#include "game/services/workers_service.h"

namespace sandbar::resort {
namespace {

// The entities with these components that are shown, and pass the test.
template <class... Components>
Entities AllWith(auto&& passes) {
  Entities found;
  for (auto [entity] : Filter<With<Components...>>(TheWorld())) {
    if (ObjectOf(entity).IsActiveInHierarchy() && passes(entity)) found.push_back(entity);
  }
  return found;
}

template <class... Components>
Entities AllWith() {
  return AllWith<Components...>([](Entity) { return true; });
}

template <class... Components>
Entity FirstWith(auto&& passes) {
  // Without a match the result is an empty entity, which tests false; callers rely on that.
  const Entities found = AllWith<Components...>(passes);
  return found.empty() ? Entity() : found.front();
}

template <class Zone>
Entity ZoneOf(Entity pile) {
  // A pile does not know its zones, so every shown zone of the type is asked whether it links to
  // this pile.
  return FirstWith<Zone>([&](Entity zone) { return FindLinked(zone, zone.Get<Zone>().stackObject) == pile; });
}

// Adds up what `worth` says of each item with the tag.
int SumOver(Entity owner, KNTag tag, auto&& worth) {
  int sum = 0;
  for (const Stack::Column& column : owner.Get<Stack>().StacksContent) {
    for (const StackContent& entry : column) {
      const Entity item = FindLinked(owner, entry.StackObject);
      // An entry whose object can no longer be found adds nothing.
      if (item && IsTagged(item, tag)) sum += worth(item);
    }
  }
  return sum;
}

}  // namespace

World& TheWorld() { return The<IKNWorldsService>().Default(); }

Entity Avatar() {
  // The order matters: the pools service can only be resolved once there is a container.
  if (!KNContextRoot::Container() || !The<IKNPoolsService>().IsInitialized()) return {};
  // An Init entity in the world means that the level is still being set up, so the player is
  // withheld even if it exists.
  return Filter<With<Init>>(TheWorld()).IsEmpty() ? Filter<Player>(TheWorld()).First() : Entity();
}

bool IsFreePlay() { return !The<TaskService>().HasTask() && !IsBought(KNTags::Buildings__Boat); }

bool IsCameraAway() { return !Filter<FocusOnCameraTargetTag>(TheWorld()).IsEmpty(); }

int Wallet() { return The<ItemService>().Get(KNTags::Items__Cash); }

int CountIn(Entity owner) { return owner.Get<Stack>().Count(); }

int CountIn(Entity owner, KNTag item) {
  return SumOver(owner, item, [](Entity) { return 1; });
}

// The player's capacity comes from its current upgrade, anyone else's from the stack itself. An
// owner with 5 items and a capacity of 4 has room for 0, not -1, and one without a limit has the
// largest int.
int RoomIn(Entity owner) {
  const int capacity = owner.Has<Player>() ? RoundToInt(The<PlayerParametersService>().GetCurrentUpgradeValue(
                                                 KNTags::Upgrade_Parameters__Stack_Capacity))
                                           : owner.Get<Stack>().maxObjStackCount;
  return capacity == kNoLimit ? std::numeric_limits<int>::max() : std::max(capacity - CountIn(owner), 0);
}

Entity PileTagged(KNTag tag) {
  return FirstWith<Stack, TagRef>([&](Entity pile) { return IsTagged(pile, tag); });
}

int Counter::QueueLength() const {
  return static_cast<int>(Linked(entity, serving->gettingObject).Get<QueueZone>().Queue.size());
}

// Someone has to be at the head of the queue. A counter without piles needs no more than that. At
// an IssueZone a head with a wish needs that very item in one of the piles; otherwise any item
// will do.
bool Counter::CanServe() const {
  const Entity head = HeadOf(Linked(entity, serving->gettingObject));
  if (!head) return false;
  const TakeCertainItem* wish = entity.Has<IssueZone>() ? head.Find<TakeCertainItem>() : nullptr;
  return piles.empty() || std::ranges::any_of(piles, [&](Entity pile) {
           return (wish ? CountIn(pile, wish->itemTag) : CountIn(pile)) > 0;
         });
}

std::vector<Counter> Counters() {
  std::vector<Counter> counters;
  for (const Entity entity : AllWith<IssueZone>()) {
    const IssueZone& zone = entity.Get<IssueZone>();
    // The counter points at the live component, so it must not outlive it. The reference is good
    // only until the next counter is added, which is why the piles are filled in within this pass.
    Counter& counter = counters.emplace_back(entity, &zone, Entities());
    if (!zone.canTakeFromStack) continue;
    for (const ObjectRef pile : zone.productStacks) counter.piles.push_back(Linked(entity, pile));
  }
  for (const Entity entity : AllWith<PartialIssueZone>()) {
    const PartialIssueZone& zone = entity.Get<PartialIssueZone>();
    counters.emplace_back(entity, &zone, Entities{Linked(entity, zone.productStack)});
  }
  return counters;
}

// Takes the first tag alone. The pile needs a DropZone of its own, and an empty tag list makes
// `at` throw.
KNTag ProductOf(Entity pile) { return pile.Get<DropZone>().dropItemTags.at(0); }

Entity DropZoneOf(Entity pile) { return ZoneOf<DropZone>(pile); }

Entity PickupZoneOf(Entity pile) { return ZoneOf<PickupZone>(pile); }

// Returns the first match in the order of the filter, not the nearest or the fullest.
Entity StorageOf(KNTag item) {
  return FirstWith<Stack>(
      [&](Entity pile) { return (pile.Has<Storage>() || pile.Has<LongGenerator>()) && CountIn(pile, item) > 0; });
}

Entities Bins() { return AllWith<GarbageContainer>(); }

Entities DirtyFacilities() {
  Entities dirty = AllWith<ChangingRoom>([](Entity room) {
    // A dirty room is left out while the task that unlocks its cleaning is still to come. Jet skis
    // have no such lock.
    return room.Has<Dirty>() && !The<TaskService>().IsEarlyLocked(room.Get<ChangingRoom>().lockCleaningTaskIndex);
  });
  for (const Entity jetSki : AllWith<JetSki>()) {
    if (jetSki.Has<Dirty>()) dirty.push_back(jetSki);
  }
  return dirty;
}

// Piles are reached through their pickup zones, so cash that no shown zone gives access to is not
// listed.
Entities CashPiles() {
  Entities piles;
  for (const Entity zone : AllWith<PickupZone>()) {
    const Entity pile = Linked(zone, zone.Get<PickupZone>().stackObject);
    if (CashIn(pile) > 0) piles.push_back(pile);
  }
  return piles;
}

// One cash item can stand for several units: three items with a count of 5 make 15 here, while
// CountIn gives 3.
int CashIn(Entity pile) {
  return SumOver(pile, KNTags::Items__Cash, [](Entity cash) { return cash.Get<Pickup>().count; });
}

// Any tag that the buildings service does not know is taken to be a worker's.
UnlockablesService& SellerOf(KNTag purchase) {
  if (The<BuildingsService>().HasElement(purchase)) return The<BuildingsService>();
  return The<WorkersService>();
}

bool IsBought(KNTag purchase) { return SellerOf(purchase).IsUnlock(purchase); }

int OwedFor(KNTag purchase) { return SellerOf(purchase).GetCostCount(purchase, KNTags::Items__Cash); }

// Goes over the pay zones without the test for being shown, so a purchase still counts after its
// zone is hidden. Each bought one adds 1, as a bool converts to an int.
int PurchaseCount() {
  int count = 0;
  for (auto [entity, zone] : Filter<PayZone>(TheWorld())) count += IsBought(zone.knTag);
  return count;
}

// A zone is open when it is unbought, everything that locks it has been bought, and its task has
// been reached. An empty list of locks passes, since all_of holds for no elements.
Entities OpenPayZones() {
  return AllWith<PayZone>([](Entity entity) {
    const PayZone& zone = entity.Get<PayZone>();
    return !IsBought(zone.knTag) && std::ranges::all_of(zone.lockedByPayZones, IsBought) &&
           The<TaskService>().HasReached(zone.lockedByTask);
  });
}

// Services are told apart by address, so `service` has to point at the instance in the container.
bool Upgrade::IsForStaff() const { return service == &The<WorkerParametersService>(); }

Entity Upgrade::Hut() const {
  const KNEvent opening =
      IsForStaff() ? KNEvents::UI__Show_Upgrade_Workers_Pop_Up : KNEvents::UI__Show_Upgrade_Player_Pop_Up;
  // The hut is recognised by the event that its zone sends. Until such a zone is shown, the result
  // is false.
  return FirstWith<SendEventZone>([&](Entity zone) { return zone.Get<SendEventZone>().knEvent == opening; });
}

std::vector<Upgrade> UpgradesOnSale() {
  std::vector<Upgrade> upgrades;
  for (ParametersService* service :
       std::initializer_list<ParametersService*>{&The<PlayerParametersService>(), &The<WorkerParametersService>()}) {
    for (const KNTag parameter : {KNTags::Upgrade_Parameters__Stack_Capacity, KNTags::Upgrade_Parameters__Move_Speed,
                                  KNTags::Upgrade_Parameters__Employee}) {
      const Upgrade upgrade{service, parameter};
      // The parameter is looked up first, as a service need not have all three. Without a hut
      // there is no pop-up to buy in, so the upgrade is not offered. Two services with three
      // parameters give at most six.
      if (service->HasElement(parameter) && service->HasNextUpgradeLevel(parameter) && upgrade.Hut()) {
        upgrades.push_back(upgrade);
      }
    }
  }
  return upgrades;
}

}  // namespace sandbar::resort
