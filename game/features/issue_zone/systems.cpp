/*
 * Serves the head of a counter's queue. AttendedHeadOf finds a buyer who has stopped walking and
 * has someone to serve it, FinishesServing advances the timer kept in ServingCounter, and when it
 * is due a product is handed over or a rental completed. Charge then requests the cash and takes
 * the head off the queue. The timer systems only read this state to draw the ring. The init
 * systems handle a counter marked InitIssueZone once, as they remove the mark.
 */
#include "game/features/issue_zone/systems.h"

#include "game/features/buyer/components.h"
#include "game/features/drop/components.h"
#include "game/features/interaction_zone/occupancy.h"
#include "game/features/pickup/components.h"
#include "game/features/player/components.h"
#include "game/features/queue/queueing.h"
#include "game/features/stack/stacking.h"

namespace sandbar {
namespace {

Entity GivingZoneOf(Entity counter, const ServingCounter& serving) { return Linked(counter, serving.givingObject); }

float SecondsToServe(Entity counter, const ServingCounter& serving) {
  return GivingZoneOf(counter, serving).Get<GivingZone>().delay;
}

// False while the queue is empty, or its head is still walking.
Entity StandingHeadOf(Entity counter, const ServingCounter& serving) {
  const Entity head = HeadOf(Linked(counter, serving.gettingObject));
  return head && !head.Has<MoveTarget>() ? head : Entity();
}

// The standing head, if someone is there to serve it. If nobody is, the serve starts over.
Entity AttendedHeadOf(Entity counter, ServingCounter& serving) {
  const Entity head = StandingHeadOf(counter, serving);
  // A hired cashier stands in for anyone in the giving zone. With no standing head the timer keeps
  // its value; it is an unattended head that sets it back to 0.
  if (!head || serving.canInteractWithCashier || GivingZoneOf(counter, serving).Has<CanInteract>()) return head;
  serving.timer = 0;
  return {};
}

bool IsEmptyHanded(Entity buyer) { return buyer.Get<Stack>().Count() == 0; }

// Goes on with the serve, and answers whether its time is up.
bool FinishesServing(Entity counter, ServingCounter& serving) {
  // The test comes before the time is added. With a delay of 1 and ticks of 0.25, four calls bring
  // the timer to 1, and the fifth answers true and resets it for the next buyer.
  const bool due = serving.timer >= SecondsToServe(counter, serving);
  serving.timer = due ? 0 : serving.timer + Time::Delta();
  return due;
}

// The pile that holds what the head wants, or else the first.
Entity GetProductStackEntity(Entity counter, const IssueZone& zone, Entity head) {
  // A head without a wish gets the first pile. It throws when no pile accepts the wished tag, and
  // also when the counter lists no piles at all.
  const TakeCertainItem* wish = head.Find<TakeCertainItem>();
  for (const ObjectRef object : zone.productStacks) {
    const Entity pile = Linked(counter, object);
    if (!wish || HasTag(wish->itemTag, pile.Get<DropZone>().dropItemTags)) return pile;
  }
  throw std::runtime_error(ObjectOf(counter).Name() + " has no pile of what the head of its queue wants");
}

// False also while the pile is cooling down.
StackSlot StockOf(Entity pile) { return pile.Has<PickupIgnoreTimer>() ? StackSlot() : FindNextOf(pile); }

void UseOnePortion(const StackSlot& stock) {
  // An item with 3 portions survives two uses, at 2 and 1 left; the third brings it to 0, marks it
  // for destruction and frees its slot. An item without portions is used up at once.
  ConsumableItemValue* portions = stock.item.Find<ConsumableItemValue>();
  if (portions && --portions->currentValue > 0) return;
  stock.item.SafeAdd<Destroy>();
  stock.Vacate();
}

void ShowServing(Entity counter, const ServingCounter& serving, const TimerIndicator& ring, auto&& hasStockFor) {
  // The timer is above 0 only once a serve has begun, so the ring stays hidden before that. It
  // also hides when the head already holds something or the stock has run out.
  const Entity head = serving.timer > 0 ? StandingHeadOf(counter, serving) : Entity();
  head&& IsEmptyHanded(head) && hasStockFor(head) ? ring.Show(serving.timer, SecondsToServe(counter, serving))
                                                  : ring.Hide();
}

}  // namespace

void ServingSystem::Acknowledge(Entity counter, const ServingCounter& serving) const {
  // With a cashier hired there is no haptic, even if the player stands in the zone.
  if (serving.canInteractWithCashier) return;
  if (FindMember(GivingZoneOf(counter, serving), [](Entity member) { return member.Has<Player>(); })) {
    _vibrations->PlayVibro(HapticPreset::Selection);
  }
}

void ServingSystem::Charge(Entity counter, const ServingCounter& serving, const Cost& price,
                           const SceneObject& place) const {
  RequestSeries(_items->GetPrototype(price.costTag), price.count, place, Linked(counter, serving.cashStack));
  TakeHead(Linked(counter, serving.gettingObject));
}

void IssueZoneSystem::Tick(SystemGroup&) {
  for (auto [counter, zone] : _counters) {
    const Entity head = AttendedHeadOf(counter, zone);
    // An empty pile stops the serve before any time is added. FindNextOf is asked directly rather
    // than through StockOf, so a pile that is merely cooling down lets the time run on.
    if (!head || (zone.canTakeFromStack && !FindNextOf(GetProductStackEntity(counter, zone, head)))) continue;
    // FinishesServing must stay last, as calling it advances the timer. A head that still holds
    // something therefore adds no time.
    if (!IsEmptyHanded(head) || !FinishesServing(counter, zone)) continue;
    zone.canTakeFromStack ? Sell(counter, zone, head) : Rent(counter, zone, head);
  }
}

void IssueZoneSystem::Sell(Entity counter, const IssueZone& zone, Entity head) const {
  const Entity pile = GetProductStackEntity(counter, zone, head);
  // Asked again because the pile may be cooling down now. In that case nothing is sold, and the
  // head stays in the queue with the timer back at 0.
  const StackSlot stock = StockOf(pile);
  if (!stock) return;
  SendToStack(stock.item, head);
  stock.Vacate();
  AnimateHandOver(stock.item, true);
  if (const TakeCertainItem* wish = head.Find<TakeCertainItem>()) {
    _events->Broadcast(KNEvents::Game__Item_Issued, counter.Get<Building>().knTag, wish->itemTag);
  }
  Acknowledge(counter, zone);
  // The price goes by the first tag the pile accepts, not by the head's wish, and the cash sets
  // out from the buyer.
  Charge(counter, zone, _products->GetCost(pile.Get<DropZone>().dropItemTags.at(0)), TransformOf(head));
}

void IssueZoneSystem::Rent(Entity counter, const IssueZone& zone, Entity head) const {
  Acknowledge(counter, zone);
  _events->Broadcast(KNEvents::Game__Rent_Completed, KNTags::Buildings__Jet_Ski_Rent_Zone);
  Charge(counter, zone, {KNTags::Items__Cash, zone.rentCost}, TransformOf(head));
}

void PartialIssueZoneSystem::Tick(SystemGroup&) {
  for (auto [counter, zone] : _counters) {
    const Entity head = AttendedHeadOf(counter, zone);
    if (!head) continue;
    const Entity pile = Linked(counter, zone.productStack);
    if (!IsEmptyHanded(head) || !FinishesServing(counter, zone)) continue;
    // Stock is looked up only when the time is up. Without any, nothing is handed over or charged,
    // and the next serve starts from 0.
    const StackSlot stock = StockOf(pile);
    if (!stock) continue;

    UseOnePortion(stock);
    // The buyer gets a newly spawned item; the one on the pile only gives up a portion.
    SendToStack(_spawner.SpawnAt(_products->GetPrototypeByTag(zone.outputItemTag), *zone.spawnItemTransform), head);
    AnimateHandOver(stock.item, true);
    _events->Broadcast(KNEvents::Game__Item_Issued, counter.Get<Building>().knTag, zone.outputItemTag);
    Acknowledge(counter, zone);
    Charge(counter, zone, _products->GetCost(zone.outputItemTag), TransformOf(Linked(counter, zone.cashStack)));
  }
}

void IssueZoneTimerSystem::Tick(SystemGroup&) {
  for (auto [counter, zone, ring] : _counters) {
    ShowServing(counter, zone, ring, [&](Entity head) {
      return !zone.canTakeFromStack || StockOf(GetProductStackEntity(counter, zone, head));
    });
  }
}

void PartialIssueZoneTimerSystem::Tick(SystemGroup&) {
  for (auto [counter, zone, ring] : _counters) {
    ShowServing(counter, zone, ring, [&](Entity) { return StockOf(Linked(counter, zone.productStack)); });
  }
}

void ConsumableItemGraphicSystem::Tick(SystemGroup&) {
  for (auto [item, portions, graphic] : _items) {
    const float level = Progress(portions.currentValue, static_cast<float>(portions.startValue));
    if (!graphic.topIsBottom) {
      // A level of 1 puts the object at pointDown and 0 at pointUp, while the scale below shrinks
      // it to match.
      graphic.scalingObject->SetPosition(Lerp(graphic.pointUp->Position(), graphic.pointDown->Position(), level));
    }
    graphic.scalingObject->SetLocalScale({1, level, 1});
  }
}

void InitIssueZoneSystem::Tick(SystemGroup&) {
  // The marks stay on until the pools are ready, so the counters are taken up on a later tick.
  if (!_pools->IsInitialized()) return;
  for (auto [counter, zone] : _new) {
    if (zone.canTakeFromStack) {
      for (const ObjectRef pile : zone.productStacks) Linked(counter, pile).SafeAdd<StackUpdate>();
    }
    counter.Remove<InitIssueZone>();
  }
}

void InitPartialIssueZoneSystem::Tick(SystemGroup&) {
  constexpr int kStartingStock = 5;
  if (!_spawner.IsReady()) return;
  for (auto [counter, zone] : _new) {
    const Entity pile = Linked(counter, zone.productStack);
    // The starting stock is of the first kind that the pile accepts.
    const KNPrototype product = _products->GetPrototypeByTag(pile.Get<DropZone>().dropItemTags.at(0));
    for (int i = 0; i < kStartingStock; ++i) SendToStack(_spawner.SpawnAt(product, TransformOf(pile)), pile);
    pile.SafeAdd<StackUpdate>();
    counter.Remove<InitIssueZone>();
  }
}

}  // namespace sandbar
