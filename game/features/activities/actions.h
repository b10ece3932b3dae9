// The steps that begin and end every activity.
#pragma once

#include "game/features/activities/buyer_action.h"

namespace sandbar {

// Asks for a place in the queue with this tag and is done once the buyer stands in a queue. Its
// end marks the buyer as free to go from the queue.
class GoToQueueAction final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Go to '" + queueTag.ToString() + "' queue"; }
  void Start(PackedEntity character) override;
  bool CheckCompletion(PackedEntity character) override;
  void End(PackedEntity character) override;

  KNTag queueTag;
  FIELDS(queueTag)
};

// Follows GoToQueueAction: it has no Start or End of its own and only watches the buyer's InQueue
// component.
class WaitForLeavingQueueAction final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Wait for leaving " + queueTag.ToString() + " queue"; }
  bool CheckCompletion(PackedEntity character) override;

  KNTag queueTag;
  FIELDS(queueTag)
};

// TakeCertainItem is on the buyer only while this step runs: Start sets it with the wanted tag and
// End takes it off.
class WaitForTheItemAction final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Wait for " + itemTag.ToString() + " in stack"; }
  void Start(PackedEntity character) override;
  bool CheckCompletion(PackedEntity character) override;
  void End(PackedEntity character) override;

  KNTag itemTag;
  FIELDS(itemTag)
};

// May switch the buyer to the bar, which drops the rest of its steps.
class GoToBarAction final : public BuyerAction {
 public:
  std::string GetActionName() const override;
  void End(PackedEntity character) override;

  // Compared directly with a random draw, and multiplied by 100 only for the action's name.
  float goToBarChance = 0;  // from 0 to 1
  FIELDS(goToBarChance)
};

// Walks to an exit, then marks the buyer for destruction. The buyer entity still exists when End
// returns, so the system can finish its bookkeeping.
class LeaveAction final : public WalkAction {
 public:
  std::string GetActionName() const override { return "Leave Beach"; }
  void Start(PackedEntity character) override;
  void End(PackedEntity character) override;
};

}  // namespace sandbar
