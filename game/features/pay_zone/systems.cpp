/*
 * Takes money from whoever stands in a zone, books it toward a building or worker, and keeps
 * zones, buildings and graphics in step with what has been bought. At the start of a level the
 * zones have to be set before the buildings, because the building pass reads the PayZonePaid marks
 * that the zone pass leaves. Later each drop goes from the wallet to the service, and the
 * service's OnBuildingPay event pops the building in and hides its zones.
 */
#include "game/features/pay_zone/systems.h"

#include <algorithm>
#include <cmath>

#include "game/features/common/effects.h"
#include "game/features/interaction_zone/occupancy.h"
#include "game/features/pay_zone/clearing.h"

namespace sandbar {
namespace {

bool HasScale(const SceneObject& object, float scale) {
  const Vec3 difference = object.LocalScale() - Vec3(scale);
  // The limit is on a squared length, so scales within 1e-5 of each other count as equal and
  // rounding at the end of a tween does no harm.
  return glm::dot(difference, difference) < 1e-10f;
}

// 5, 5, 5, 25, 25, 25, 125 ...
int DropAmount(int step) { return std::max(1, TruncateToInt(std::pow(5.0f, static_cast<float>(step / 3 + 1)))); }

}  // namespace

void InitPayZoneSystem::Tick(SystemGroup&) {
  for (auto [entity, zone] : _new) {
    const bool isBuilding = _buildings->HasElement(zone.knTag);
    // A bought building whose locks or task are not yet met keeps its zone in view. For a worker
    // the task is not asked about.
    const bool paid =
        _purchases.IsBought(zone.knTag) && (isBuilding ? _purchases.IsOpen(zone) : _purchases.AreLocksOpen(zone));
    ObjectOf(entity).SetActive(!paid);
    if (paid) entity.SafeAdd<PayZonePaid>();
    // Takes the entity out of the filter, so this runs once for each zone.
    entity.Remove<sandbar::Init>();
  }
}

void InitBuildingsSystem::Tick(SystemGroup&) {
  for (auto [entity, building] : _new) {
    const bool bought = _buildings->IsUnlock(building.knTag);
    ObjectOf(entity).SetActive(bought);
    if (const ObjectsEnabling* linked = entity.Find<ObjectsEnabling>()) {
      for (const ObjectRef object : linked->objectsToEnable) {
        const Entity zone = FindLinked(entity, object);
        // Objects linked to a bought building are switched on, but a linked zone that was itself
        // paid must stay as the zone pass left it, hidden. With an unbought building, everything
        // in this list goes off.
        if (!(bought && zone && zone.Has<PayZonePaid>())) object->SetActive(bought);
      }
      SetAllActive(linked->objectsToDisable, !bought);
    }
    entity.Remove<sandbar::Init>();
  }
}

void UnlockBuildingsSystem::Setup(SystemGroup&, IKNContainer&) {
  _buildings->OnBuildingPay.Add(this, &UnlockBuildingsSystem::UnlockBuilding);
}

void UnlockBuildingsSystem::UnlockBuilding(KNTag key) {
  constexpr float kPopSeconds = 0.3f;
  // A payment that leaves the building unbought ends here.
  if (!_buildings->IsUnlock(key)) return;
  for (auto [entity, building] : _placed) {
    if (building.knTag != key) continue;
    SceneObject& object = ObjectOf(entity);
    const ObjectsEnabling* linked = entity.Find<ObjectsEnabling>();
    object.SetLocalScale(Vec3(1));  // where it will stand once it has popped in
    const std::vector<Plot> plots = PlotsOf(object, linked);
    // Shrunk before it is activated, so that it cannot show at full size ahead of the pop. The
    // plots have been measured by now.
    object.SetLocalScale(Vec3(0));
    object.SetActive(true);
    Tweens::Scale(object, Vec3(1), kPopSeconds).SetEase(Ease::OutBack);

    if (linked) {
      SetAllActive(linked->objectsToEnable, true);
      SetAllActive(linked->objectsToDisable, false);
    }
    // It appears round whoever stands where it now stands, who steps out in front of it, where it was paid for.
    for (auto [walker, body] : _walkers) {
      if (body.instance) StandClear(*body.instance, plots, object.Position());
    }
    if (const BuildingUnlockVFX* effect = entity.Find<BuildingUnlockVFX>()) Replay(*effect->vfx);
    _vibrations->PlayVibro(HapticPreset::LightImpact);
    HidePayZonesOf(key, _zones);
  }
}

void PayZoneGraphicSystem::Tick(SystemGroup&) {
  for (auto [entity, zone, graphic] : _zones) {
    const bool open = _purchases.IsOpen(zone);
    const bool shown = open || zone.showWhenLocked;
    graphic.graphicTransform->SetActive(shown);
    // A locked zone that is shown keeps its graphic but not its price, so counter and icon follow
    // the lock rather than the graphic.
    if (shown) {
      graphic.cashCounter->Object().SetActive(open);
      graphic.cashIcon->SetActive(open);
    }
    const bool occupied = entity.Has<CanInteract>();
    const PayZoneLockBubble* lock = entity.Find<PayZoneLockBubble>();
    // The bubble shows for someone in a locked zone whose graphic is in view, and goes once the
    // zone opens or empties. While the graphic is hidden and someone stands there, the bubble is
    // left as it was.
    if (lock && (shown || !occupied)) lock->bubble->SetActive(!open && occupied);
    Pulse(entity, graphic);
  }
}

// Swells while someone waits to be admitted, and shrinks once the zone is empty.
void PayZoneGraphicSystem::Pulse(Entity zone, const PayZoneGraphic& graphic) const {
  constexpr float kSwollen = 1.1f;
  SceneObject& object = *graphic.graphicTransform;
  const bool waiting = static_cast<bool>(FindPendingEntry(zone, _pending));
  // Someone admitted and no longer waiting meets neither case, so the graphic holds its size until
  // the zone is empty.
  const bool due = waiting ? !HasScale(object, kSwollen) : !zone.Has<CanInteract>() && !HasScale(object, 1);
  // A running tween is left to finish, so a change of mind takes effect on a later tick.
  if (due && !Tweens::IsTweening(object))
    Tweens::Scale(object, Vec3(waiting ? graphic.targetScale : 1), graphic.animTime);
}

void PayZoneSystem::Tick(SystemGroup&) {
  // Zones with a running cooldown are not visited, so whoever leaves and returns within it goes on
  // at the same step instead of starting again from 5.
  for (auto [entity, zone] : _ready) {
    if (!_purchases.IsOpen(zone)) continue;
    const bool occupied = entity.Has<CanInteract>();
    if (!occupied) zone.step = 0;
    const UnlockablesService& service = _purchases.Of(zone.knTag);
    if (service.IsUnlock(zone.knTag)) continue;

    if (const Entity payer = FirstMember(entity)) {
      Drop(entity, zone, payer);
    } else if (!occupied && service.CheckPaid(zone.knTag)) {
      PayAll(zone.knTag);
    }
  }
}

// Pays toward the first price line that is not covered and that the wallet has something for.
void PayZoneSystem::Drop(Entity entity, PayZone& zone, Entity payer) const {
  UnlockablesService& service = _purchases.Of(zone.knTag);
  for (const Cost& line : service.GetCost(zone.knTag)) {
    const KNTag currency = line.costTag;
    // At step 3, with 40 in the wallet and 12 left on the line, this is min(25, 40, 12) = 12, so
    // neither the wallet nor the line is overdrawn.
    const int amount =
        std::min({DropAmount(zone.step), _items->Get(currency), service.GetCostCount(zone.knTag, currency)});
    // Below 1 the line is covered or the wallet has none of its currency, and the next line gets
    // its turn. The money is thrown before anything is charged, so a failed spawn costs nothing.
    if (amount < 1 || !ThrowMoney(currency, payer, entity)) continue;
    ++zone.step;
    const SaveService::Transaction together(*_saves);  // so that no kill can take the money without booking it
    _items->Remove(currency, amount);
    service.Pay(zone.knTag, currency, amount);
    entity.Add<DropCooldownTimer>(zone.dropCooldown * 0.5f);
    return;
  }
}

bool PayZoneSystem::ThrowMoney(KNTag currency, Entity payer, Entity zone) const {
  constexpr float kJumpHeight = 3;
  const Entity money = _spawner.TrySpawn(_items->GetPrototype(currency), {PositionOf(payer), Quat()});
  if (!money) return false;
  money.Add<NotPickable>();
  SceneObject& object = TransformOf(money);
  // As a child of the zone the money can fly to local zero, which is the zone's own origin.
  object.SetParent(&TransformOf(zone));

  const float seconds = zone.Get<PayZone>().dropCooldown;
  Tweens::LocalJump(object, Vec3(0), kJumpHeight, 1, seconds).OnComplete([this] {
    _vibrations->PlayVibro(HapticPreset::Selection);
    _audio->PlaySound(KNTags::SFX__Drop_Money);
  });
  // The end of the money's life is set when its flight starts, with the flight's length as the
  // delay. An entity that has lost Spawned by then is left alone.
  Tweens::LocalRotate(object, Vec3(0), seconds).OnStart([money, seconds] {
    if (money.Has<Spawned>()) money.Set<Destroy>(seconds);
  });
  return true;
}

// Books a purchase whose price is covered, but which is not marked as bought.
void PayZoneSystem::PayAll(KNTag key) const {
  UnlockablesService& service = _purchases.Of(key);
  // Each line is booked at its full count, and the wallet is not touched.
  for (const Cost& line : service.GetCost(key)) service.Pay(key, line.costTag, line.count);
}

}  // namespace sandbar
