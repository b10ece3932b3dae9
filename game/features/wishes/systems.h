/*
 * Declares the systems for buyers' bubbles and emojis, which keep their state in components on the
 * buyer.
 */
#pragma once

#include "game/features/issue_zone/components.h"
#include "game/features/system_basics.h"
#include "game/features/wishes/components.h"
#include "game/services/bubbles_service.h"

namespace sandbar {

// Shows what the head of each counter's queue wants.
class EnableWishSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  void Check(Entity counter, ObjectRef queue) const;
  // Empty when neither the counter nor the buyer names an item; no bubble is shown then.
  static std::optional<KNTag> TryGetItemTag(Entity counter, Entity buyer);

  Filter<IssueZone> _counters;
  Filter<PartialIssueZone> _partialCounters;
  Injected<BubblesService> _bubbles;
};

// Hides the bubble of a buyer that is no longer in a queue.
class DisableWishSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<Wish, ActiveWish> _wishing;
};

class EmojiSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;
  // Ends a request both when chance rules it out and when its time is up.
  static void End(Entity buyer);

  Filter<Emoji, SetEmoji> _requests;
};

}  // namespace sandbar
