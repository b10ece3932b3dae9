/*
 * Defines the goals a player can be given, each as a Task that listens for something in the game
 * and counts towards its end. Subscribe starts the listening, UpdateAction receives what was
 * heard, and GetTargetTag names the thing the goal is about. Kinds with tags or levels of their
 * own list them in FIELDS_AFTER, behind the fields of the base. Unlock and upgrade goals each
 * share one flow in an abstract base, which asks the concrete kind for the service, the target and
 * the name of its field.
 */
#pragma once

#include "game/services/tasks/task.h"

namespace sandbar {

// Takes no settings of its own: there is no field list, and UpdateAction calls Count() once for
// each event it is given, without looking at it.
class CleanChangingRoomTask final : public Task {
 public:
  KNTag GetTargetTag() const override;

 private:
  void Subscribe() override;
  void UpdateAction(KNEvent) { Count(); }
};

class CleanJetSkiTask final : public Task {
 public:
  KNTag GetTargetTag() const override;

 private:
  void Subscribe() override;
  void UpdateAction(KNEvent) { Count(); }
};

// Counts the items that are picked from one pile.
class CollectItemsFromStackTask final : public Task {
 public:
  KNTag GetTargetTag() const override { return targetStackTag; }
  FIELDS_AFTER(Task, targetItemTag, targetStackTag)

 private:
  void Subscribe() override;
  void UpdateAction(KNEvent, KNTag stack, KNTag item, int count);

  KNTag targetItemTag;
  KNTag targetStackTag;
};

// Counts what the wallet gains.
class CollectItemTask final : public Task {
 public:
  KNTag GetTargetTag() const override { return targetItemTag; }
  FIELDS_AFTER(Task, targetItemTag)

 private:
  void Subscribe() override;
  void CheckContent() const override;
  void UpdateAction(KNTag item, int amount);

  KNTag targetItemTag;
};

// Counts drops of an item into any zone: the stack only tells the arrows where to point.
class ItemDropTask : public Task {
 public:
  // GetTargetTag is left to the derived kinds, since the stack is the target for one of them but
  // not for the other.
  KNTag GetTargetStackTag() const { return targetStackTag; }
  FIELDS_AFTER(Task, targetItemTag, targetStackTag)

 private:
  void Subscribe() override;
  void UpdateAction(KNEvent, KNTag item);

  KNTag targetItemTag;
  KNTag targetStackTag;
};

class DropResourcesToStackTask final : public ItemDropTask {
 public:
  KNTag GetTargetTag() const override { return GetTargetStackTag(); }
};

class TakeObjectsFromGeneratorTask final : public ItemDropTask {
 public:
  KNTag GetTargetTag() const override { return targetGeneratorTag; }
  KNTag GetTargetGeneratorTag() const { return targetGeneratorTag; }
  // Chained behind ItemDropTask and not Task, because the item and stack tags are fields of that
  // base and would drop out of the list otherwise.
  FIELDS_AFTER(ItemDropTask, targetGeneratorTag)

 private:
  KNTag targetGeneratorTag;
};

class IssueItemTask final : public Task {
 public:
  KNTag GetTargetTag() const override { return targetIssueZoneTag; }
  FIELDS_AFTER(Task, targetItemTag, targetIssueZoneTag)

 private:
  void Subscribe() override;
  void UpdateAction(KNEvent, KNTag zone, KNTag item);

  KNTag targetItemTag;
  KNTag targetIssueZoneTag;
};

class RentTask final : public Task {
 public:
  KNTag GetTargetTag() const override { return targetIssueZoneTag; }
  FIELDS_AFTER(Task, targetIssueZoneTag)

 private:
  void Subscribe() override;
  void UpdateAction(KNEvent, KNTag zone);

  KNTag targetIssueZoneTag;
};

class UnlockablesService;

// Waits for its target to be bought.
class UnlockTask : public Task {
 private:
  virtual UnlockablesService& Service() const = 0;
  virtual std::string_view TargetField() const = 0;

  void Subscribe() override;
  // A target bought before the task starts may never raise OnUnlock again, so a task that only
  // listened could wait for ever.
  bool IsAlreadyMet() const override;
  void CheckContent() const override;
  void UpdateAction(KNTag unlocked);
};

class UnlockBuildingTask final : public UnlockTask {
 public:
  KNTag GetTargetTag() const override { return targetAreaTag; }
  FIELDS_AFTER(Task, targetAreaTag)

 private:
  UnlockablesService& Service() const override;
  // Has to match the member listed in FIELDS_AFTER. It is a plain string, so the compiler does not
  // notice when only one of them is renamed.
  std::string_view TargetField() const override { return "targetAreaTag"; }

  KNTag targetAreaTag;
};

class UnlockWorkerTask final : public UnlockTask {
 public:
  KNTag GetTargetTag() const override { return targetWorkerTag; }
  FIELDS_AFTER(Task, targetWorkerTag)

 private:
  UnlockablesService& Service() const override;
  std::string_view TargetField() const override { return "targetWorkerTag"; }

  KNTag targetWorkerTag;
};

class ParametersService;

// Counts upgrades of one parameter, whatever level they reach. The level matters only as the task starts.
class UpgradeTask : public Task {
 public:
  virtual KNTag GetParameterTag() const = 0;
  virtual ParametersService& Service() const = 0;

 private:
  virtual int TargetLevel() const = 0;
  // Empty where the kind itself names the parameter.
  virtual std::string_view ParameterField() const { return ""; }

  void Subscribe() override;
  bool IsAlreadyMet() const override;
  void CheckContent() const override;
  void UpdateAction(KNTag parameter, int level);
};

// Its one field is the level. The kind supplies the parameter tag itself, so ParameterField keeps
// its empty default.
class UnlockEmployeeTask final : public UpgradeTask {
 public:
  KNTag GetTargetTag() const override;
  KNTag GetParameterTag() const override;
  ParametersService& Service() const override;
  FIELDS_AFTER(Task, targetParameterValue)

 private:
  int TargetLevel() const override { return targetParameterValue; }

  int targetParameterValue = 0;
};

class UpgradePlayerParameterTask final : public UpgradeTask {
 public:
  KNTag GetTargetTag() const override;
  KNTag GetParameterTag() const override { return targetParameterTag; }
  ParametersService& Service() const override;
  FIELDS_AFTER(Task, targetParameterTag, targetParameterLevel)

 private:
  int TargetLevel() const override { return targetParameterLevel; }
  // Overridden because here the parameter is a field too, unlike in UnlockEmployeeTask.
  std::string_view ParameterField() const override { return "targetParameterTag"; }

  KNTag targetParameterTag;
  int targetParameterLevel = 0;
};

}  // namespace sandbar
