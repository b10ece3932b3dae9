// The steps that begin and end every activity.
#pragma once

#include "game/features/activities/buyer_action.h"

namespace sandbar {

class GoToQueueAction final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Go to '" + queueTag.ToString() + "' queue"; }

  KNTag queueTag;
  FIELDS(queueTag)

 private:
  void OnStart(Entity buyer) override;
  bool IsDone(Entity buyer) override;
  void OnEnd(Entity buyer) override;
};

class WaitForLeavingQueueAction final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Wait for leaving " + queueTag.ToString() + " queue"; }

  KNTag queueTag;
  FIELDS(queueTag)

 private:
  bool IsDone(Entity buyer) override;
};

class WaitForTheItemAction final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Wait for " + itemTag.ToString() + " in stack"; }

  KNTag itemTag;
  FIELDS(itemTag)

 private:
  void OnStart(Entity buyer) override;
  bool IsDone(Entity buyer) override;
  void OnEnd(Entity buyer) override;
  bool ToleratesDeadBuyer() const override { return true; }
};

// May switch the buyer to the bar, which drops the rest of its steps.
class GoToBarAction final : public BuyerAction {
 public:
  std::string GetActionName() const override;

  float goToBarChance = 0;  // from 0 to 1
  FIELDS(goToBarChance)

 private:
  void OnEnd(Entity buyer) override;
};

class LeaveAction final : public WalkAction {
 public:
  std::string GetActionName() const override { return "Leave Beach"; }

 private:
  void OnStart(Entity buyer) override;
  void OnEnd(Entity buyer) override;
  bool ToleratesDeadBuyer() const override { return true; }
};

}  // namespace sandbar
