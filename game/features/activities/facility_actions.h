// The steps in which a buyer uses the facility that a queue has given it. Without one they do nothing.
#pragma once

#include "game/features/activities/buyer_action.h"

namespace sandbar {

class GoToChangingRoomAction final : public WalkAction {
 public:
  std::string GetActionName() const override { return "Go to Changing Room"; }

 private:
  void OnStart(Entity buyer) override;
  void OnEnd(Entity buyer) override;
};

class WaitForClothesChangedAction final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Wait for Clothes Changed"; }

 private:
  bool IsDone(Entity buyer) override;
  void OnEnd(Entity buyer) override;
};

class GoToJetSkiAction final : public WalkAction {
 public:
  std::string GetActionName() const override { return "Go to Selected Jet Ski"; }

 private:
  void OnStart(Entity buyer) override;
  void OnEnd(Entity buyer) override;
};

class WaitForJetSkiRidingEnds final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Wait For Jet Ski Riding Ends"; }

 private:
  bool IsDone(Entity buyer) override;
  void OnEnd(Entity buyer) override;
};

class GoToWaterSkiPointAction final : public WalkAction {
 public:
  std::string GetActionName() const override { return "Go to Selected Water Ski Point"; }

 private:
  void OnStart(Entity buyer) override;
  void OnEnd(Entity buyer) override;
};

class WaitForWaterSkiEndsAction final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Wait For Water Ski Ends"; }

 private:
  bool IsDone(Entity buyer) override;
  void OnEnd(Entity buyer) override;
};

class GoToSurfboardAreaAction final : public WalkAction {
 public:
  std::string GetActionName() const override { return "Go to Surfboard Area"; }

  int allowTutorialBuyerToSurfAfterTaskIndex = 0;  // until then the first buyer waits at its point
  FIELDS_AFTER(WalkAction, allowTutorialBuyerToSurfAfterTaskIndex)

 private:
  void OnStart(Entity buyer) override;
  bool IsDone(Entity buyer) override;
  void OnEnd(Entity buyer) override;
};

// Paddles out until a wave lifts the buyer.
class GoToSelectedWaveAction final : public BuyerAction {
 public:
  std::string GetActionName() const override { return "Go to Selected Wave"; }

 private:
  void OnStart(Entity buyer) override;
  bool IsDone(Entity buyer) override;
  void OnEnd(Entity buyer) override;
};

// Surfs back to the point.
class GoToExitOfSurfboardAreaAction final : public WalkAction {
 public:
  GoToExitOfSurfboardAreaAction() { checkDistance = 0; }
  std::string GetActionName() const override { return "Go to Surf Area Exit"; }

 private:
  void OnStart(Entity buyer) override;
  void OnEnd(Entity buyer) override;
};

}  // namespace sandbar
