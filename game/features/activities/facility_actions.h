// The steps in which a buyer uses the facility that a queue has given it. Without one they do nothing.
#pragma once

#include "game/features/activities/buyer_action.h"

namespace sandbar {

// On arrival it starts the changing time; WaitForClothesChangedAction should follow it to free the
// room.
class GoToChangingRoomAction final : public WalkAction {
 public:
  std::string GetActionName() const override { return "Go to Changing Room"; }
  void Start(PackedEntity character) override;
  void End(PackedEntity character) override;
};

// Waits for ClothesChanged on the buyer. Ending it pays the tips, leaves the room dirty and cuts
// the buyer's link to it.
class WaitForClothesChangedAction final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Wait for Clothes Changed"; }
  bool CheckCompletion(PackedEntity character) override;
  void End(PackedEntity character) override;
};

// Ends by starting the ride, and throws if the jet ski has no animator.
class GoToJetSkiAction final : public WalkAction {
 public:
  std::string GetActionName() const override { return "Go to Selected Jet Ski"; }
  void Start(PackedEntity character) override;
  void End(PackedEntity character) override;
};

// Waits for ActivityEnds on the buyer itself, not on the jet ski, and then undoes what
// GoToJetSkiAction set up.
class WaitForJetSkiRidingEnds final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Wait For Jet Ski Riding Ends"; }
  bool CheckCompletion(PackedEntity character) override;
  void End(PackedEntity character) override;
};

// Differs from the jet ski step in that the buyer's stack is also cleared as the ride starts.
class GoToWaterSkiPointAction final : public WalkAction {
 public:
  std::string GetActionName() const override { return "Go to Selected Water Ski Point"; }
  void Start(PackedEntity character) override;
  void End(PackedEntity character) override;
};

// Pairs with GoToWaterSkiPointAction. It also waits for ActivityEnds on the buyer, and frees the
// boat without marking it dirty.
class WaitForWaterSkiEndsAction final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Wait For Water Ski Ends"; }
  bool CheckCompletion(PackedEntity character) override;
  void End(PackedEntity character) override;
};

// First of the three surfing steps, which run in the order declared here: this one puts the buyer
// in the rowing pose, the next adds the surfing pose, and the last clears both.
class GoToSurfboardAreaAction final : public WalkAction {
 public:
  std::string GetActionName() const override { return "Go to Surfboard Area"; }
  void Start(PackedEntity character) override;
  bool CheckCompletion(PackedEntity character) override;
  void End(PackedEntity character) override;

  int allowTutorialBuyerToSurfAfterTaskIndex = 0;  // until then the first buyer waits at its point
  FIELDS_AFTER(WalkAction, allowTutorialBuyerToSurfAfterTaskIndex)
};

// Paddles out until a wave lifts the buyer.
class GoToSelectedWaveAction final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Go to Selected Wave"; }
  void Start(PackedEntity character) override;
  bool CheckCompletion(PackedEntity character) override;
  void End(PackedEntity character) override;
};

// Surfs back to the point.
class GoToExitOfSurfboardAreaAction final : public WalkAction {
 public:
  // With no tolerance the buyer must be exactly at the target, or have lost its MoveTarget, before
  // the step is done. The 0.3 of WalkAction would end the ride slightly short of the point.
  GoToExitOfSurfboardAreaAction() { checkDistance = 0; }
  std::string GetActionName() const override { return "Go to Surf Area Exit"; }
  void Start(PackedEntity character) override;
  void End(PackedEntity character) override;
};

}  // namespace sandbar
