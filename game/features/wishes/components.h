#pragma once

#include "game/features/component_basics.h"
#include "platform/canvas/image.h"
#include "platform/graphics/particle_system.h"

namespace sandbar {

// The bubble in which a buyer shows what it wants.
struct Wish {
  ObjectRef wishContainer;
  Handle<Image> wishIcon;
  FIELDS(wishContainer, wishIcon)

  void Init() const { wishContainer->SetActive(false); }
  void ResetInPool(const Wish&) const { Init(); }
};

// On a counter: what every head of its queue wishes for.
struct WishAdder {
  KNTag wishItemTag;
  FIELDS(wishItemTag)
};

struct ActiveWish : IKNPoolRemove {};

struct Emoji {
  Handle<ParticleSystem> happy;
  FIELDS(happy)

  void Hide() const {
    happy->Stop();
    happy->Clear();
  }
  void ResetInPool(const Emoji&) const { Hide(); }
};

// Asks for a buyer to show that it is happy.
struct SetEmoji : IKNPoolRemove {
  float delay = 0;         // seconds before
  float time = 0;          // seconds of it
  bool useChance = false;  // only about every other time
  bool isStarted = false;
  float delayTimer = 0;  // both count up
  float timer = 0;
};

}  // namespace sandbar
