/*
 * Walks porters round a route of points while the piles they look after run low.
 * PorterSelectNavigationPointSystem decides anew whenever a porter stands still; PorterSystem
 * first sends the ship and waits for it. Both advance currentPoint through WalkToNextPoint, where
 * 0 means that no lap is under way or that the last point has just been assigned.
 */
#include "game/features/worker/porter_systems.h"

#include <algorithm>
#include <utility>

#include "game/data/generated/animator_hash_strings.h"
#include "game/features/activities/components.h"
#include "game/features/buyer/walking.h"
#include "game/features/pay_zone/components.h"
#include "game/features/player/components.h"
#include "game/features/stack/components.h"

namespace sandbar {
namespace {

// Whether a pile of a bought building is at most half full.
bool CanWork(Entity porter, const BuildingsService& buildings) {
  return std::ranges::any_of(porter.Get<PorterNavigationSettings>().stacksForReplenishment, [&](ObjectRef object) {
    const Entity pile = Linked(porter, object);
    const Stack& stack = pile.Get<Stack>();
    // Half is an integer division: a pile for 5 counts as low with 2 items but not with 3. One
    // without a maximum always counts as low.
    return buildings.IsUnlock(pile.Get<Building>().knTag) &&
           (stack.maxObjStackCount == kNoLimit || stack.Count() <= stack.maxObjStackCount / 2);
  });
}

void WalkToNextPoint(Entity porter, PorterNavigationSettings& route) {
  WalkTo(porter, route.navigationPoints.at(route.currentPoint)->Position());
  route.currentPoint = (route.currentPoint + 1) % static_cast<int>(route.navigationPoints.size());
}

}  // namespace

void PorterSelectNavigationPointSystem::Tick(SystemGroup&) {
  if (!_pools->IsInitialized()) return;
  for (auto [porter] : _idle) {
    PorterNavigationSettings& route = porter.Get<PorterNavigationSettings>();
    // Need is tested at index 0 alone, so a lap once begun is finished even if the piles fill up
    // meanwhile.
    if (route.currentPoint == 0 && !CanWork(porter, *_buildings)) {
      WalkToStandAt(porter, *route.relaxPoint);
    } else {
      WalkToNextPoint(porter, route);
    }
  }
}

void PorterSystem::Tick(SystemGroup&) {
  for (auto [team, settings] : _teams) {
    _sequence = Perform(Linked(team, settings.porterObject), Linked(team, settings.shiObject));
  }
}

PorterSystem::Sequence PorterSystem::Perform(Entity porter, Entity ship) {
  PorterNavigationSettings& route = porter.Get<PorterNavigationSettings>();
  switch (_sequence) {
    case Sequence::StartShip:
      // At index 0 a moving porter is still on its way to rest, and the ship waits until it has
      // arrived.
      if ((route.currentPoint == 0 && porter.Has<MoveTarget>()) || !CanWork(porter, *_buildings)) return _sequence;
      ship.Get<AnimatorRef>().instance->SetTrigger(AnimatorHashStrings::Start_t);
      return Sequence::StartPorter;

    case Sequence::StartPorter:
      if (!ship.Has<ActivityEnds>()) return _sequence;
      ship.Remove<ActivityEnds>();  // or the next lap would not wait for the ship
      WalkTo(porter, ship.Get<Ship>().box->Position());
      return Sequence::Portering;

    case Sequence::Portering:
      if (porter.Has<MoveTarget>()) return _sequence;
      // With three points the index runs 1, 2, 0, and the wrap sets the flag as the walk to the
      // last point starts. The next arrival consumes the flag and sends the porter to rest.
      if (std::exchange(_lapWalked, false)) {
        WalkToStandAt(porter, *route.relaxPoint);
        return Sequence::StartShip;
      }
      WalkToNextPoint(porter, route);
      _lapWalked = route.currentPoint == 0;
      return _sequence;
  }
  throw std::out_of_range("sequence");
}

}  // namespace sandbar
