/*
 * Decides what the automatic player should do next, from the current task and the state of the
 * resort. A `Chooser` lives for one decision: it follows the task if that gives an errand with a
 * zone, then considers a treat, and otherwise scores serving, stocking, cleaning and collecting
 * against each other, waiting if none qualifies. `FollowTask` has to run first, because it also
 * works out `_shortfall`, which limits the treat and raises the worth of cash. The errands
 * returned carry their own end conditions, which are asked long after the chooser is gone.
 */
#include "tests/playthrough/errands.h"

#include <algorithm>

#include "framework/core/kn_extensions.h"
#include "game/features/changing_room/components.h"
#include "game/features/common/components.h"
#include "game/features/drop/components.h"
#include "game/features/jet_ski/components.h"
#include "game/features/pay_zone/components.h"
#include "game/features/worker/components.h"
#include "game/services/task_service.h"
#include "game/services/tasks/task_kinds.h"

namespace sandbar {
namespace {

using namespace resort;
using Kind = Errand::Kind;
using Option = std::optional<Errand>;

KNTag PurchaseOf(Entity payZone) { return payZone.Get<PayZone>().knTag; }

class Chooser {
 public:
  explicit Chooser(Entity avatar) : _avatar(avatar), _task(The<TaskService>().GetCurrentTask()) {}

  Errand Choose(bool mayTreat) {
    if (const Option errand = FollowTask(); errand && errand->zone) return *errand;
    if (Option errand = mayTreat ? Treat() : Option()) {
      errand->isTreat = true;
      return *errand;
    }
    OfferServing();
    OfferStocking();
    OfferCleaning();
    OfferCollecting();
    return _best ? *_best : Wait();
  }

 private:
  template <class TaskKind>
  const TaskKind* TaskAs() const {
    // Casting a null pointer gives null, so these tests also work when there is no task.
    return dynamic_cast<const TaskKind*>(_task);
  }

  // Nothing when the task has to wait for cash or for buyers.
  Option FollowTask() {
    if (!_task || TaskAs<UnlockTask>()) return Buy(NextPurchase());
    if (const auto* task = TaskAs<UpgradeTask>()) return Buy(Upgrade{&task->Service(), task->GetParameterTag()});
    if (const auto* task = TaskAs<ItemDropTask>()) return BringTo(PileTagged(task->GetTargetStackTag()));
    if (TaskAs<CleanChangingRoomTask>()) return Clean(NearestDirty<ChangingRoom>());
    if (TaskAs<CleanJetSkiTask>()) return Clean(NearestDirty<JetSki>());
    if (TaskAs<CollectItemsFromStackTask>()) {
      const Entity pile = PileTagged(_task->GetTargetTag());
      return pile && CashIn(pile) > 0 ? Collect(pile) : Option();
    }
    // No errand follows from this directly; the missing amount makes `OfferCollecting` value cash
    // more highly.
    if (TaskAs<CollectItemTask>()) _shortfall = TruncateToInt(_task->GetTargetValue() - _task->GetCurrentValue());
    return {};
  }

  // The task's pay zone; failing that the cheapest, which leads on along the chain.
  Entity NextPurchase() const {
    Entity cheapest;
    for (const Entity zone : OpenPayZones()) {
      if (_task && PurchaseOf(zone) == _task->GetTargetTag()) return zone;
      if (!cheapest || OwedFor(PurchaseOf(zone)) < OwedFor(PurchaseOf(cheapest))) cheapest = zone;
    }
    return cheapest;
  }

  // Also records what is missing: a price of 100 with 30 in the wallet leaves a shortfall of 70. A
  // negative wallet counts as empty, so the shortfall never exceeds the price.
  bool CanAfford(int price) {
    _shortfall = std::max(price - std::max(Wallet(), 0), 0);
    return _shortfall == 0;
  }

  Option Buy(Entity payZone) {
    if (!payZone) return {};
    const KNTag purchase = PurchaseOf(payZone);
    if (!CanAfford(OwedFor(purchase))) return {};
    return Errand{Kind::Pay, payZone, [=] { return IsBought(purchase) || Wallet() < OwedFor(purchase); }, 15};
  }

  Option Buy(Upgrade upgrade) {
    if (!upgrade.Hut()) return Buy(NextPurchase());
    if (!CanAfford(upgrade.Price())) return {};
    // The level is copied now, while `Level()` and `Price()` are asked again at each check, so one
    // bought level ends the errand.
    const auto isOver = [=, level = upgrade.Level()] { return upgrade.Level() > level || Wallet() < upgrade.Price(); };
    return Errand{Kind::Upgrade, upgrade.Hut(), isOver, 6, upgrade};
  }

  // A building on the side, or else the cheapest upgrade, unless that would set the task back by much.
  Option Treat() {
    const bool saving = _shortfall > 0 && !TaskAs<CollectItemTask>();
    // With 100 in the wallet and 60 missing, the budget is min(100, 80) = 80. With 20 and 200
    // missing it is min(20, 110) = 20, the whole wallet.
    const int budget = saving ? std::min(Wallet(), (Wallet() + _shortfall) / 2) : Wallet();
    for (const Entity zone : OpenPayZones()) {
      if (OwedFor(PurchaseOf(zone)) <= budget) return Buy(zone);
    }
    std::vector<Upgrade> upgrades = UpgradesOnSale();
    // The tasks will ask for the assistants.
    std::erase_if(upgrades, [&](const Upgrade& upgrade) {
      return upgrade.Price() > budget || upgrade.parameter == KNTags::Upgrade_Parameters__Employee;
    });
    // The minimum of an empty range is undefined, hence the check before it.
    return upgrades.empty() ? Option() : Buy(std::ranges::min(upgrades, {}, &Upgrade::Price));
  }

  Option BringTo(Entity pile) const {
    if (!pile) return {};
    if (!pile.Has<GarbageContainer>()) return Restock(pile);
    // A garbage container is filled with trash, so with none in hand the way there begins at a
    // dirty facility.
    return Trash() > 0 ? Bin() : Clean(Nearest(DirtyFacilities()));
  }

  Option Restock(Entity pile) const {
    const KNTag product = ProductOf(pile);
    if (RoomIn(pile) == 0) return {};
    if (CountIn(_avatar, product) > 0) return Stock(pile);
    const Entity storage = StorageOf(product);
    if (!storage) return {};
    // Other goods are got rid of before fetching; the next decision then finds empty hands and
    // goes to the storage.
    if (CountIn(_avatar) > 0) return EmptyHands();
    // The avatar is copied under its own name because using `_avatar` under `[=]` would capture
    // `this`, and the chooser no longer exists when the condition is asked. Fetching stops at what
    // the pile has room for, even if the hands could hold more.
    return Errand{Kind::Fetch, PickupZoneOf(storage), [=, avatar = _avatar] {
                    return RoomIn(avatar) == 0 || CountIn(avatar, KNTags::Items__Trash) > 0 ||
                           CountIn(avatar, product) >= RoomIn(pile) || CountIn(storage) == 0;
                  }};
  }

  Errand Stock(Entity pile) const {
    return {Kind::Stock, DropZoneOf(pile),
            [=, avatar = _avatar] { return RoomIn(pile) == 0 || CountIn(avatar, ProductOf(pile)) == 0; }};
  }

  Option EmptyHands() const {
    for (const Counter& counter : Counters()) {
      for (const Entity pile : counter.piles) {
        // Goods go to a pile that still takes them if there is one; the bin is the last resort.
        if (CountIn(_avatar, ProductOf(pile)) > 0 && RoomIn(pile) > 0 && DropZoneOf(pile)) return Stock(pile);
      }
    }
    return Bin();
  }

  Option Bin() const {
    const Entity bin = Nearest(Bins());
    if (!bin) return {};
    return Errand{Kind::Bin, bin, [avatar = _avatar] { return CountIn(avatar) == 0; }};
  }

  Option Clean(Entity facility) const {
    if (!facility) return {};
    // Carrying 5 items of which 3 are trash means that goods are in hand, so they go first. The
    // end condition below uses the same limits, so a fresh cleaning errand is not over at once for
    // either reason.
    if (RoomIn(_avatar) == 0 || CountIn(_avatar) > Trash()) return EmptyHands();
    return Errand{Kind::Clean, facility,
                  [=, avatar = _avatar] {
                    return !facility.Has<Dirty>() || RoomIn(avatar) == 0 ||
                           CountIn(avatar) > CountIn(avatar, KNTags::Items__Trash);
                  },
                  10};
  }

  static Errand Collect(Entity pile) {
    return {Kind::Collect, PickupZoneOf(pile), [=] { return CashIn(pile) == 0; }, 2};
  }

  // Behind the counter that the next buyer will need someone at, or else wherever it is.
  Errand Wait() const {
    Entities posts;
    for (const Counter& counter : Counters()) {
      if (!counter.serving->canInteractWithCashier) posts.push_back(counter.GivingZone());
    }
    // With no unattended counter the zone is the avatar itself, which keeps it where it is. Half a
    // second later everything is weighed again.
    return {Kind::Wait, posts.empty() ? _avatar : Nearest(posts),
            [until = Time::Now() + 0.5] { return Time::Now() >= until; }};
  }

  // Worths are roughly the number of buyers that an errand sets moving.
  void Offer(const Option& errand, float worth) {
    constexpr float kEffort = 10;  // the errand itself, as a distance walked
    if (!errand || !errand->zone) return;
    // A worth of 12 at a distance of 20 scores 12 / 30 = 0.4, and a worth of 5 right here 0.5, so
    // the nearer one wins. On a tie the earlier offer stays, and a worth of zero is never taken.
    const float score = worth / (DistanceTo(errand->zone) + kEffort);
    if (score <= _bestScore) return;
    _best = errand;
    _bestScore = score;
  }

  float Urgency(const Counter& counter) const {
    // The task is dereferenced only after one of the casts has succeeded, which rules out null.
    const bool asked = (TaskAs<IssueItemTask>() || TaskAs<RentTask>()) &&
                       counter.entity.Get<Building>().knTag == _task->GetTargetTag();
    return asked ? 4 : 1;
  }

  void OfferServing() {
    for (const Counter& counter : Counters()) {
      if (counter.serving->canInteractWithCashier || !counter.CanServe()) continue;
      Offer(Errand{Kind::Serve, counter.GivingZone(), [=] { return !counter.CanServe(); }, 12},
            Urgency(counter) * static_cast<float>(1 + counter.QueueLength()));
    }
  }

  void OfferStocking() {
    for (const Counter& counter : Counters()) {
      for (const Entity pile : counter.piles) {
        if (CountIn(_avatar, ProductOf(pile)) > 0) {
          Offer(Restock(pile), 12 * Urgency(counter));
        } else if (CountIn(pile) <= RoomIn(pile)) {
          const float worth = CountIn(pile) == 0 ? static_cast<float>(3 + counter.QueueLength()) : 1;
          // An empty pile with two buyers queueing is worth 5, or 1.5 if it has `Carry`, and four
          // times that when the task asks for this counter.
          Offer(Restock(pile), (pile.Has<Carry>() ? 0.3f : 1) * worth * Urgency(counter));
        }
      }
    }
  }

  void OfferCleaning() {
    Entities dirty = DirtyFacilities();
    // Facilities already selected as a target are left out here, though a cleaning task may still
    // send the avatar to one.
    std::erase_if(dirty, [](Entity facility) { return facility.Has<SelectedAsTarget>(); });
    Offer(Clean(Nearest(dirty)), static_cast<float>(2 + dirty.size() + (Trash() > 0 ? 2 : 0)));
    if (Trash() > 0) Offer(Bin(), 1);
  }

  // Cash comes first once there is enough of it lying about, or when a pile is about to overflow.
  void OfferCollecting() {
    const Entities piles = CashPiles();
    int lying = 0;
    for (const Entity pile : piles) lying += CashIn(pile);
    const float worthOfAll = _shortfall > 0 && lying >= _shortfall ? 60 : 3;
    for (const Entity pile : piles) {
      // With 80 lying about and 60 missing, a pile of 40 is worth half of 60, that is 30. With 200
      // missing, the cash does not suffice: the share falls to 0.2 and the worth to 0.6.
      const float share = static_cast<float>(CashIn(pile)) / static_cast<float>(std::max(lying, _shortfall));
      // A pile of 40 is brimming once there is room for fewer than 10 more.
      const bool brimming = CountIn(pile) / 4 > RoomIn(pile);
      Offer(Collect(pile), share * (worthOfAll + (brimming ? 10 : 0)));
    }
  }

  int Trash() const { return CountIn(_avatar, KNTags::Items__Trash); }

  float DistanceTo(Entity place) const { return KNExtensions::DistanceXZ(PositionOf(_avatar), PositionOf(place)); }

  Entity Nearest(const Entities& places) const {
    const auto nearest = std::ranges::min_element(places, {}, [this](Entity place) { return DistanceTo(place); });
    // An empty list gives an empty entity, which `Clean` and `Bin` turn into no errand.
    return nearest == places.end() ? Entity() : *nearest;
  }

  template <class Facility>
  Entity NearestDirty() const {
    Entities dirty = DirtyFacilities();
    std::erase_if(dirty, [](Entity facility) { return !facility.Has<Facility>(); });
    return Nearest(dirty);
  }

  const Entity _avatar;
  const ITask* const _task;
  int _shortfall = 0;  // cash that the task still needs
  Option _best;
  float _bestScore = 0;
};

}  // namespace

Errand ChooseErrand(Entity avatar, bool mayTreat) { return Chooser(avatar).Choose(mayTreat); }

}  // namespace sandbar
