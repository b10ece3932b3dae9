/*
 * Defines the kinds of tutorial conditions on a shared base. A kind either overrides Subscribe and
 * lets its handler change _currentCount, or overrides IsMet and reads the current state; the base
 * supplies initialisation, the world, the services and the subscription. Kinds that concern a
 * number of items share their tag, count and label through ItemCountCondition. The tags, counts
 * and flags listed in FIELDS are settings, and Reset leaves them as they are.
 */
#pragma once

#include <vector>

#include "framework/tags/kn_tag.h"
#include "framework/ui/kn_ui_service.h"
#include "game/presentation/guidance/tutorial_step_condition.h"
#include "game/utils/subscription.h"

namespace sandbar {

// What all conditions share: the first check initialises, and a reset forgets everything.
class TutorialStepCondition : public ITutorialStepCondition {
 public:
  bool CheckCondition(World& world, IKNContainer& container) override;
  // Can be called ahead of the first check to start listening earlier; CheckCondition then does
  // not initialise again.
  void Init(World& world, IKNContainer& container) override;
  void Reset() override;

 protected:
  // Left empty by the kinds that read state at each check.
  virtual void Subscribe() {}
  // Suits handlers for which one event is enough; a kind that needs a number compares with it
  // instead.
  virtual bool IsMet() { return _currentCount > 0; }

  // Valid only between Init and Reset, as the handle is null otherwise. The same goes for Resolve.
  World& GetWorld() const { return *_world; }

  template <class Service>
  Service& Resolve() const {
    return NotNull(_container->Resolve<Service>());
  }

  // The condition holds a single subscription, so each kind listens to one event. The method must
  // take the event and the arguments it is broadcast with.
  void Listen(KNEvent event, auto* self, auto method) {
    _subscription.Begin(Resolve<IKNEventsService>(), event, self, method);
  }

  int _currentCount = 0;  // of whatever the kind has seen since it was initialised

 private:
  bool _init = false;
  Handle<World> _world;
  Handle<IKNContainer> _container;
  Subscription _subscription;
};

// A condition about a number of one kind of item.
class ItemCountCondition : public TutorialStepCondition {
 public:
  FIELDS(itemTag, count)

 protected:
  bool IsMet() override { return _currentCount >= count; }
  // With the count for "{0}" and the item for "{1}".
  std::string Label(std::string_view format) const;

  KNTag itemTag;
  // Left at 0, the condition is met at the first check.
  int count = 0;
};

// Counts what the event reports while it listens, so spending does not lower it, unlike
// EarnItemsCondition.
class AddToItemCondition final : public ItemCountCondition {
 public:
  std::string GetConditionName() const override;

 private:
  void Subscribe() override;
  void OnAddToItems(KNEvent, KNTag item, int amount);
};

// Asks the service at each check, so a building unlocked before the step began counts as well.
class BuildingUnlockedCondition final : public TutorialStepCondition {
 public:
  std::string GetConditionName() const override;
  FIELDS(buildingTag)

 private:
  bool IsMet() override;

  KNTag buildingTag;
};

// Looks at what the wallet holds now.
class EarnItemsCondition final : public ItemCountCondition {
 public:
  std::string GetConditionName() const override;

 private:
  bool IsMet() override;
};

class EnoughMoneyForUnlockCondition final : public TutorialStepCondition {
 public:
  std::string GetConditionName() const override;
  FIELDS(buildingTag, invertCondition)

 private:
  bool IsMet() override;

  KNTag buildingTag;
  // When set, the condition is met while the cash does not cover what is owed.
  bool invertCondition = false;
};

// Holds from when a buyer stands at the head of the queue until it is reset.
class GettingZoneQueueNotEmptyCondition final : public TutorialStepCondition {
 public:
  std::string GetConditionName() const override;
  FIELDS(gettingZoneTag)

 private:
  bool IsMet() override;

  KNTag gettingZoneTag;
};

class GiveItemCondition final : public TutorialStepCondition {
 public:
  std::string GetConditionName() const override;
  FIELDS(itemTag)

 private:
  void Subscribe() override;
  // The handler must accept the zone although it does not use it, because the event carries both
  // tags.
  void OnItemIssued(KNEvent, KNTag zone, KNTag item);

  KNTag itemTag;
};

// Counts drops since it began to listen; items already lying in the world do not matter.
class ItemsDroppedCondition final : public ItemCountCondition {
 public:
  std::string GetConditionName() const override;

 private:
  void Subscribe() override;
  void OnItemDropped(KNEvent, KNTag item);
};

class UpgradeCharacterParameterCondition final : public TutorialStepCondition {
 public:
  std::string GetConditionName() const override;
  FIELDS(playerParameterTag, targetLevel)

 private:
  bool IsMet() override;

  KNTag playerParameterTag;
  int targetLevel = 0;
};

class WaitEventCondition final : public TutorialStepCondition {
 public:
  std::string GetConditionName() const override;
  FIELDS(knEvent)

 private:
  void Subscribe() override;
  // One event is enough, and the condition then stays met until Reset.
  void OnEvent(KNEvent) { _currentCount = 1; }

  KNEvent knEvent;
};

// Counts the items in the world.
class WaitForItemsCondition final : public ItemCountCondition {
 public:
  std::string GetConditionName() const override;
  FIELDS_AFTER(ItemCountCondition, ignorePicked)

 private:
  bool IsMet() override;

  // Items picked up once are then left out of the count.
  bool ignorePicked = false;
};

// Counts the items that the player carries.
class WaitForItemsInStackCondition final : public ItemCountCondition {
 public:
  std::string GetConditionName() const override;

 private:
  bool IsMet() override;
};

// Follows the screen's present state, so it can stop being met when the screen changes.
class WaitScreenStateCondition final : public TutorialStepCondition {
 public:
  std::string GetConditionName() const override;
  FIELDS(knScreen, targetStates)

 private:
  bool IsMet() override;

  KNScreen knScreen;
  // Any one of these will do.
  std::vector<KNScreenState> targetStates;
};

class WorkerHiredCondition final : public TutorialStepCondition {
 public:
  std::string GetConditionName() const override;
  FIELDS(workerTag)

 private:
  bool IsMet() override;

  KNTag workerTag;
};

}  // namespace sandbar
