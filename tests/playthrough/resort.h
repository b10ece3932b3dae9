#pragma once

#include <vector>

#include "framework/core/kn_context_root.h"
#include "game/features/issue_zone/components.h"
#include "game/features/system_basics.h"
#include "game/services/parameters_service.h"
#include "game/services/unlockables_service.h"

// What a player can see of the running game. Nothing here changes it, and everything is found by its components and
// tags. Lists hold only what has been bought.
namespace sandbar::resort {

using Entities = std::vector<Entity>;

template <class Service>
Service& The() {
  return NotNull(NotNull(KNContextRoot::Container()).Resolve<Service>());
}

World& TheWorld();

// False before the level is ready to be played, and between two levels.
Entity Avatar();
// The tasks are done, and the boat that ended them has sailed.
bool IsFreePlay();
bool IsCameraAway();
int Wallet();

int CountIn(Entity owner);
int CountIn(Entity owner, KNTag item);
int RoomIn(Entity owner);
// The first entity with a stack that has this tag.
Entity PileTagged(KNTag tag);

struct Counter {
  Entity entity;
  const ServingCounter* serving;
  Entities piles;  // none when it rents

  Entity GivingZone() const { return Linked(entity, serving->givingObject); }
  int QueueLength() const;
  // Whether someone is waiting, and what they want is in stock.
  bool CanServe() const;
};
std::vector<Counter> Counters();
KNTag ProductOf(Entity pile);

// The zones in which a pile is filled and emptied; false when there is none.
Entity DropZoneOf(Entity pile);
Entity PickupZoneOf(Entity pile);
// A rack or press that has the item in stock; false when there is none.
Entity StorageOf(KNTag item);
Entities Bins();
// The changing rooms and jet skis that can be cleaned now.
Entities DirtyFacilities();
Entities CashPiles();
int CashIn(Entity pile);

UnlockablesService& SellerOf(KNTag purchase);
bool IsBought(KNTag purchase);
int OwedFor(KNTag purchase);
int PurchaseCount();
Entities OpenPayZones();

// One row of an upgrade pop-up.
struct Upgrade {
  ParametersService* service;
  KNTag parameter;

  int Level() const { return service->GetCurrentUpgradeLevel(parameter); }
  int Price() const { return service->GetNextUpgradePrice(parameter); }
  bool IsForStaff() const;
  // The zone that opens its pop-up; false until the hut is bought.
  Entity Hut() const;
};
// Those that have a level left.
std::vector<Upgrade> UpgradesOnSale();

}  // namespace sandbar::resort
