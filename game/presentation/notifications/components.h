#pragma once

#include <string>

#include "game/features/component_basics.h"
#include "platform/canvas/sprite_renderer.h"
#include "platform/canvas/text.h"

namespace sandbar {

// A character asks for a bubble over its head with one of these three.
struct RequestTextNotification : IKNPoolRemove {
  std::string notificationText;
};

struct RequestCounterNotification : IKNPoolRemove {
  Asset<Sprite> counterIcon;
  int counter = 0;
  FIELDS(counterIcon, counter)
};

struct RequestEmojiNotification : IKNPoolRemove {
  bool cryEmoji = false;  // or else angry
  FIELDS(cryEmoji)
};

// The character has its bubble.
struct RequestedNotification : IKNPoolRemove {
  PackedEntity spawnedNotificationPackedEntity;
};

// The three kinds of bubble.
struct TextNotification {
  Handle<Text> notificationText;
  FIELDS(notificationText)
};

struct CounterNotification {
  Handle<SpriteRenderer> counterIcon;
  Handle<Text> counterText;
  FIELDS(counterIcon, counterText)
};

struct EmojiNotification {
  Handle<SpriteRenderer> cryEmoji;
  Handle<SpriteRenderer> angryEmoji;
  FIELDS(cryEmoji, angryEmoji)
};

}  // namespace sandbar
