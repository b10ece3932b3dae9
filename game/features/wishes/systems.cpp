/*
 * Shows wish bubbles over the heads of queues and plays happy effects on request. EnableWishSystem
 * marks a buyer with ActiveWish, by which DisableWishSystem finds it once it has left the queue.
 * Emojis run separately, timed by their SetEmoji.
 */
#include "game/features/wishes/systems.h"

#include "game/features/pickup/components.h"
#include "game/features/queue/queueing.h"
#include "platform/core/random.h"

namespace sandbar {

void EnableWishSystem::Tick(SystemGroup&) {
  for (auto [counter, zone] : _counters) Check(counter, zone.gettingObject);
  for (auto [counter, zone] : _partialCounters) Check(counter, zone.gettingObject);
}

void EnableWishSystem::Check(Entity counter, ObjectRef queue) const {
  // Throws if the counter's queue is gone, while an empty queue just shows nothing.
  const Entity head = HeadOf(Linked(counter, queue, "Could not unpack {0}"));
  const std::optional<KNTag> item = head ? TryGetItemTag(counter, head) : std::nullopt;
  if (!item) return;
  const Wish& wish = head.Get<Wish>();
  wish.wishContainer->SetActive(true);
  wish.wishIcon->sprite = _bubbles->GetHasItemIcon(*item);
  head.SafeAdd<ActiveWish>();
}

std::optional<KNTag> EnableWishSystem::TryGetItemTag(Entity counter, Entity buyer) {
  // The counter's own wish goes before the buyer's.
  if (const WishAdder* adder = counter.Find<WishAdder>()) return adder->wishItemTag;
  if (const TakeCertainItem* wanted = buyer.Find<TakeCertainItem>()) return wanted->itemTag;
  return std::nullopt;
}

void DisableWishSystem::Tick(SystemGroup&) {
  for (auto [buyer, wish] : _wishing) {
    if (buyer.Has<InQueue>()) continue;
    wish.wishContainer->SetActive(false);
    buyer.Remove<ActiveWish>();
  }
}

void EmojiSystem::Tick(SystemGroup&) {
  for (auto [buyer, emoji, request] : _requests) {
    const bool isNew = !std::exchange(request.isStarted, true);
    // Drawn on the first tick only; a draw on every tick would soon end any request.
    if (isNew && request.useChance && Random::Range(0, 100) <= 50) {
      End(buyer);
    } else if (request.delayTimer < request.delay) {
      // The two timers run one after the other: a delay of 1 and a time of 2 end the request after
      // about 3 seconds.
      request.delayTimer += Time::Delta();
    } else if (request.timer < request.time) {
      // Restarts an effect that is shorter than the requested time.
      if (!emoji.happy->IsPlaying()) emoji.happy->Play();
      request.timer += Time::Delta();
    } else {
      End(buyer);
    }
  }
}

void EmojiSystem::End(Entity buyer) {
  buyer.Get<Emoji>().Hide();
  buyer.Remove<SetEmoji>();
}

}  // namespace sandbar
